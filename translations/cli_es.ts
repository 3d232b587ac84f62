<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Checks that the parts are one complete chunk set, joins them in the order of their numbers and verifies the parts and the result against the checksum list beside them, where there is one.</source>
        <translation>Comprueba que los fragmentos forman un conjunto completo, los une en el orden de sus números y verifica los fragmentos y el resultado con la lista de sumas de verificación que hay junto a ellos, si la hay.</translation>
    </message>
    <message>
        <source>The chunk files, in any order; or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Los archivos de los fragmentos, en cualquier orden; o una carpeta: sus archivos, tal como los lista «Añadir carpeta» en la ventana.</translation>
    </message>
    <message>
        <source>Where chunks are missing or damaged and recovery files beside them can rebuild them, repair them first.</source>
        <translation>Si faltan fragmentos o están dañados y los archivos de recuperación que hay junto a ellos pueden reconstruirlos, repararlos primero.</translation>
    </message>
    <message>
        <source>no parts to combine</source>
        <translation>no hay fragmentos que unir</translation>
    </message>
    <message>
        <source>Skipped %1: a checksum list is no part; the combine finds it beside the parts.</source>
        <translation>Se omitió %1: una lista de sumas de verificación no es un fragmento; la unión la encuentra junto a los fragmentos.</translation>
    </message>
    <message>
        <source>no parts to combine, only checksum lists</source>
        <translation>no hay fragmentos que unir, solo listas de sumas de verificación</translation>
    </message>
    <message>
        <source>Recovery files beside the parts can rebuild the missing or damaged chunks: add --repair to rebuild them, then combine.</source>
        <translation>Los archivos de recuperación que hay junto a los fragmentos pueden reconstruir los fragmentos que faltan o están dañados: añada --repair para reconstruirlos y luego unirlos.</translation>
    </message>
    <message>
        <source>%1 exists; add --force to overwrite it</source>
        <translation>%1 ya existe; añada --force para sobrescribirlo</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>%1: no part files in this folder</source>
        <translation>%1: no hay archivos de fragmentos en esta carpeta</translation>
    </message>
    <message>
        <source>%1 is a folder: give one folder or the part files</source>
        <translation>%1 es una carpeta: indique una sola carpeta o los archivos de los fragmentos</translation>
    </message>
    <message>
        <source>Rebuilds missing or damaged chunks in place from the recovery files (PAR2) beside them and checks them against the checksum list. Changes nothing when the damage is more than the recovery data can rebuild.</source>
        <translation>Reconstruye en su sitio los fragmentos que faltan o están dañados a partir de los archivos de recuperación (PAR2) que hay junto a ellos y los comprueba con la lista de sumas de verificación. No cambia nada si los daños superan lo que pueden reconstruir los datos de recuperación.</translation>
    </message>
    <message>
        <source>Chunk files of one original file, or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Archivos de fragmentos de un mismo archivo original, o una carpeta: sus archivos, tal como los lista «Añadir carpeta» en la ventana.</translation>
    </message>
    <message>
        <source>nothing to repair</source>
        <translation>no hay nada que reparar</translation>
    </message>
    <message>
        <source>Cuts FILE into NAME.001, NAME.002, ... with the MD5 of every chunk and writes the checksum list NAME-parts.md5 beside the chunks; NAME is the file name of FILE unless --name gives another.</source>
        <translation>Corta FILE en NAME.001, NAME.002, … con el MD5 de cada fragmento y escribe la lista de sumas de verificación NAME-parts.md5 junto a los fragmentos; NAME es el nombre de archivo de FILE, salvo que --name indique otro.</translation>
    </message>
    <message>
        <source>Chunk size: bytes, or a number with K, M or G (1024-based) such as 100M, 1.5G or 700MB, or fat32 (4095 MB, the largest a FAT32 drive takes). Default: 10 MB, as in the window.</source>
        <translation>Tamaño de fragmento: bytes, o un número con K, M o G (base 1024) como 100M, 1.5G o 700MB, o fat32 (4095 MB, lo máximo que admite una unidad FAT32). Predeterminado: 10 MB, como en la ventana.</translation>
    </message>
    <message>
        <source>Number of chunks, instead of a size.</source>
        <translation>Número de fragmentos, en lugar de un tamaño.</translation>
    </message>
    <message>
        <source>Name the chunks NAME.001, NAME.002, ..., the list NAME-parts.md5 and the recovery files after NAME, a file name without a folder. Default: the file name of FILE.</source>
        <translation>Nombrar los fragmentos NAME.001, NAME.002, …, la lista NAME-parts.md5 y los archivos de recuperación a partir de NAME, un nombre de archivo sin carpeta. Predeterminado: el nombre de archivo de FILE.</translation>
    </message>
    <message>
        <source>Also write recovery files (PAR2) from which any N lost or damaged chunks can be rebuilt. Default: 0, none.</source>
        <translation>Escribir también archivos de recuperación (PAR2) con los que reconstruir cualesquiera N fragmentos perdidos o dañados. Predeterminado: 0, ninguno.</translation>
    </message>
    <message>
        <source>no FILE to split</source>
        <translation>no hay ningún FILE que dividir</translation>
    </message>
    <message>
        <source>one FILE at a time</source>
        <translation>un solo FILE cada vez</translation>
    </message>
    <message>
        <source>--recovery takes a whole number of chunks</source>
        <translation>--recovery admite un número entero de fragmentos</translation>
    </message>
    <message>
        <source>Add --force to join it anyway.</source>
        <translation>Añada --force para unirlo de todos modos.</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>Mostrar solo los errores.</translation>
    </message>
    <message>
        <source>Print one md5sum line (&quot;&lt;md5&gt;  &lt;name&gt;&quot;) per chunk or part instead of the log.</source>
        <translation>Mostrar una línea de md5sum («&lt;md5&gt;  &lt;name&gt;») por fragmento en lugar del registro.</translation>
    </message>
    <message>
        <source>Try &apos;quillmere %1 --help&apos;.</source>
        <translation>Pruebe «quillmere %1 --help».</translation>
    </message>
    <message>
        <source>Usage: quillmere %1 [options] %2</source>
        <translation>Uso: quillmere %1 [opciones] %2</translation>
    </message>
    <message>
        <source>Chunk files (checked against the list beside them, or against a list given with them); one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list (*.md5): the chunks it names, beside it.</source>
        <translation>Archivos de fragmentos (comprobados con la lista que hay junto a ellos, o con una lista indicada con ellos); una carpeta: sus archivos, tal como los lista «Añadir carpeta» en la ventana; o una lista de sumas de verificación (*.md5): los fragmentos que nombra, junto a ella.</translation>
    </message>
    <message>
        <source>nothing to verify</source>
        <translation>no hay nada que verificar</translation>
    </message>
    <message>
        <source>more than one checksum list: give one</source>
        <translation>más de una lista de sumas de verificación: indique una</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks and combines them back.</source>
        <translation>Divide un archivo grande en fragmentos numerados y vuelve a unirlos.</translation>
    </message>
    <message>
        <source>Commands for scripts, without a window (see quillmere COMMAND --help):</source>
        <translation>Comandos para scripts, sin ventana (véase «quillmere COMMAND --help»):</translation>
    </message>
    <message>
        <source>Open the window in this mode: split (the one FILE is the source), combine (the files are the parts, each chunk with its whole set) or verify (as combine, then Verify starts at once).</source>
        <translation>Abrir la ventana en este modo: split (el único FILE es el origen), combine (los archivos son los fragmentos, cada uno con su conjunto completo) o verify (como combine, y después «Verificar» empieza enseguida).</translation>
    </message>
    <message>
        <source>One file opens as the source of a split; chunk files (each with its whole set), folders and several files open as the parts of a combine; a checksum list (*.md5) or recovery file (*.par2) opens the set it names and verifies it at once.</source>
        <translation>Un solo archivo se abre como origen de una división; los archivos de fragmentos (cada uno con su conjunto completo), las carpetas y varios archivos se abren como fragmentos de una unión; una lista de sumas de verificación (*.md5) o un archivo de recuperación (*.par2) abre el conjunto que nombra y lo verifica enseguida.</translation>
    </message>
    <message>
        <source>--mode takes split, combine or verify, not &apos;%1&apos;.</source>
        <translation>--mode admite split, combine o verify, no «%1».</translation>
    </message>
    <message>
        <source>--mode split takes one file.</source>
        <translation>--mode split admite un solo archivo.</translation>
    </message>
    <message>
        <source>Usage: quillmere [options] [FILE...]</source>
        <translation>Uso: quillmere [opciones] [FILE...]</translation>
    </message>
    <message>
        <source>Overwrite an existing output, join parts whose sizes break the set&apos;s pattern, and write where the free space looks too small.</source>
        <translation>Sobrescribir una salida existente, unir también fragmentos cuyo tamaño rompe el patrón del conjunto y escribir aunque el espacio libre parezca insuficiente.</translation>
    </message>
    <message>
        <source>Exit status:
  0    done, and verified where there is a checksum list
  1    the data is wrong: an invalid chunk set, a mismatch, a missing or
       unreadable part
  2    the command is wrong: arguments, a size, a missing input, an output in
       the way
  3    the system failed: no space, a read-only file system, no permission, a
       folder that cannot be made, an I/O error while writing
  130  stopped by Ctrl+C or SIGTERM
</source>
        <translation>Código de salida:
  0    hecho, y verificado si hay una lista de sumas de verificación
  1    los datos son erróneos: un conjunto de fragmentos no válido, una
       discrepancia, un fragmento que falta o que no se puede leer
  2    el comando es erróneo: argumentos, un tamaño, una entrada que falta,
       una salida que estorba
  3    el sistema falló: sin espacio, sistema de archivos de solo lectura, sin
       permiso, una carpeta imposible de crear, un error de E/S al escribir
  130  detenido con Ctrl+C o SIGTERM
</translation>
    </message>
    <message>
        <source>Replace chunks of the same name in the folder, with their list and recovery files, and write where the free space looks too small.</source>
        <translation>Reemplazar los fragmentos con el mismo nombre que haya en la carpeta, junto con su lista y sus archivos de recuperación, y escribir aunque el espacio libre parezca insuficiente.</translation>
    </message>
    <message>
        <source>Add --force to replace it.</source>
        <translation>Añada --force para reemplazarlo.</translation>
    </message>
    <message>
        <source>Add --force to replace them.</source>
        <translation>Añada --force para reemplazarlos.</translation>
    </message>
    <message>
        <source>Add --force to write anyway.</source>
        <translation>Añada --force para escribir de todos modos.</translation>
    </message>
    <message>
        <source>Checks every chunk that is present against its checksum list, without writing anything: one line per chunk (OK, FAILED, MISSING or NOT LISTED, in English in every language, for scripts) and a summary. The exit status is 0 only when every listed chunk is there and matches.</source>
        <translation>Comprueba cada fragmento presente con su lista de sumas de verificación, sin escribir nada: una línea por fragmento (OK, FAILED, MISSING o NOT LISTED, en inglés en todos los idiomas, para los scripts) y un resumen. El código de salida es 0 solo si todos los fragmentos de la lista están presentes y coinciden.</translation>
    </message>
    <message>
        <source>Writes recovery files (PAR2) beside a chunk set that already exists, as a split with --recovery writes them: NAME-recovery.par2 and its volumes. Where a checksum list lies beside the chunks, they are verified against it first and a mismatch writes nothing; without one, the chunks&apos; own MD5s describe them.</source>
        <translation>Escribe archivos de recuperación (PAR2) junto a un conjunto de fragmentos que ya existe, como los escribe una división con --recovery: NAME-recovery.par2 y sus volúmenes. Si junto a los fragmentos hay una lista de sumas de verificación, primero se verifican con ella y una discrepancia no escribe nada; sin lista, los describen los propios MD5 de los fragmentos.</translation>
    </message>
    <message>
        <source>The chunk files of one original file, a complete set; one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list: the chunks it names, beside it.</source>
        <translation>Los archivos de fragmentos de un archivo original, un conjunto completo; una carpeta: sus archivos, tal como los lista «Añadir carpeta» en la ventana; o una lista de sumas de verificación: los fragmentos que nombra, junto a ella.</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files can rebuild: 1 or more.</source>
        <translation>Cuántos fragmentos, perdidos o dañados en cualquier combinación, pueden reconstruir los archivos de recuperación: 1 o más.</translation>
    </message>
    <message>
        <source>Replace recovery files that protect the chunks already, and write where the free space looks too small.</source>
        <translation>Reemplazar los archivos de recuperación que ya protegen los fragmentos, y escribir aunque el espacio libre parezca insuficiente.</translation>
    </message>
    <message>
        <source>--recovery N is needed, N a whole number of chunks, 1 or more</source>
        <translation>se necesita --recovery N, N un número entero de fragmentos, 1 o más</translation>
    </message>
    <message>
        <source>The joined file, or a folder to write it into; - for standard output, the log then on standard error. Default: the original file&apos;s name beside the first part, as the window suggests it.</source>
        <translation>El archivo unido, o una carpeta donde escribirlo; - para la salida estándar, y el registro entonces en la salida de error. Predeterminado: el nombre del archivo original junto al primer fragmento, como lo sugiere la ventana.</translation>
    </message>
    <message>
        <source>Into standard output or a pipe, send the bytes as the parts are read instead of verifying every part first; a mismatch then ends the stream with an error.</source>
        <translation>Hacia la salida estándar o una tubería, enviar los bytes a medida que se leen los fragmentos en lugar de verificar antes cada fragmento; una discrepancia termina entonces el flujo con un error.</translation>
    </message>
    <message>
        <source>Go on from OUTPUT.partial, which a stopped combine kept: the parts it holds are checked and kept, the rest is appended.</source>
        <translation>Continuar desde OUTPUT.partial, que guardó una unión detenida: los fragmentos que contiene se comprueban y se conservan, y el resto se añade.</translation>
    </message>
    <message>
        <source>--resume needs an output file; standard output cannot be resumed</source>
        <translation>--resume necesita un archivo de salida; la salida estándar no se puede reanudar</translation>
    </message>
    <message>
        <source>Note: %1 holds what a stopped combine wrote; add --resume to go on from it.</source>
        <translation>Nota: %1 contiene lo que escribió una unión detenida; añada --resume para continuar desde ahí.</translation>
    </message>
    <message>
        <source>The file to split; - for standard input, with --name.</source>
        <translation>El archivo que dividir; - para la entrada estándar, con --name.</translation>
    </message>
    <message>
        <source>Folder for the chunks and the list. Default: the folder of FILE, the current folder for standard input.</source>
        <translation>Carpeta para los fragmentos y la lista. Predeterminado: la carpeta de FILE, la carpeta actual para la entrada estándar.</translation>
    </message>
    <message>
        <source>Go on from the complete chunks of an unfinished split of FILE at the same size: each is checked against FILE and kept where it matches.</source>
        <translation>Continuar desde los fragmentos completos de una división sin terminar de FILE con el mismo tamaño: cada uno se compara con FILE y se conserva si coincide.</translation>
    </message>
    <message>
        <source>a split of standard input (-) needs --name NAME for its chunks</source>
        <translation>una división de la entrada estándar (-) necesita --name NAME para sus fragmentos</translation>
    </message>
    <message>
        <source>--count needs the size of FILE, which standard input (-) does not tell before its end; give --size</source>
        <translation>--count necesita el tamaño de FILE, que la entrada estándar (-) no da antes de su final; indique --size</translation>
    </message>
    <message>
        <source>--resume needs FILE to compare the chunks with; standard input (-) cannot be read again</source>
        <translation>--resume necesita FILE para compararle los fragmentos; la entrada estándar (-) no se puede volver a leer</translation>
    </message>
    <message>
        <source>standard output is a terminal: send the joined bytes into a pipe or a file</source>
        <translation>la salida estándar es un terminal: envíe los bytes unidos a una tubería o a un archivo</translation>
    </message>
    <message>
        <source>standard input is a terminal: send the bytes to split through a pipe or a file</source>
        <translation>la entrada estándar es un terminal: pase los bytes que dividir por una tubería o un archivo</translation>
    </message>
    <message>
        <source>nothing to protect</source>
        <translation>no hay nada que proteger</translation>
    </message>
</context>
</TS>
