<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ChecksumList</name>
    <message>
        <source>The selected parts do not match the checksum list %1:</source>
        <translation>Los fragmentos seleccionados no coinciden con la lista de sumas de verificación %1:</translation>
    </message>
    <message>
        <source>listed but not selected: %1</source>
        <translation>en la lista pero no seleccionados: %1</translation>
    </message>
    <message>
        <source>selected but not listed: %1</source>
        <translation>seleccionados pero no en la lista: %1</translation>
    </message>
    <message>
        <source>Select exactly the chunks that the list names, or remove chunks left from an earlier split, and try again.</source>
        <translation>Seleccione exactamente los fragmentos que nombra la lista, o elimine los fragmentos que quedan de una división anterior, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The checksum list %1 lists %2 twice with different checksums: %3 and %4. Correct or remove the list and try again.</source>
        <translation>La lista de sumas de verificación %1 cita %2 dos veces con sumas de verificación distintas: %3 y %4. Corrija o elimine la lista y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The selected parts do not match the recovery files:</source>
        <translation>Los fragmentos seleccionados no coinciden con los archivos de recuperación:</translation>
    </message>
    <message numerus="yes">
        <source>The checksum list %1 is %2, larger than any list of %n part(s) can be (%3 at most); it was not read. Remove or rename it and try again.</source>
        <translation>
            <numerusform>La lista de sumas de verificación %1 ocupa %2, más de lo que puede ocupar una lista de %n fragmento (%3 como máximo); no se ha leído. Elimínela o cámbiele el nombre y vuelva a intentarlo.</numerusform>
            <numerusform>La lista de sumas de verificación %1 ocupa %2, más de lo que puede ocupar una lista de %n fragmentos (%3 como máximo); no se ha leído. Elimínela o cámbiele el nombre y vuelva a intentarlo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChunkPlan</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Specify exactly one of chunk size or chunk count.</source>
        <translation>Indique el tamaño de fragmento o el número de fragmentos, no ambos.</translation>
    </message>
    <message>
        <source>The input file is empty; nothing to split.</source>
        <translation>El archivo de entrada está vacío; no hay nada que dividir.</translation>
    </message>
    <message>
        <source>Cannot create %1 chunks from a %2-byte file.</source>
        <translation>No se pueden crear %1 fragmentos a partir de un archivo de %2 bytes.</translation>
    </message>
</context>
<context>
    <name>ChunkSet</name>
    <message>
        <source>&apos;%1&apos; is not a chunk file (no numeric extension).</source>
        <translation>«%1» no es un archivo de fragmento (no tiene extensión numérica).</translation>
    </message>
    <message>
        <source>The files are chunks of more than one original file (&apos;%1&apos; and &apos;%2&apos;).</source>
        <translation>Los archivos son fragmentos de más de un archivo original («%1» y «%2»).</translation>
    </message>
    <message>
        <source>Chunk %1 is given twice.</source>
        <translation>El fragmento %1 aparece dos veces.</translation>
    </message>
    <message>
        <source>%1 names no chunk files.</source>
        <translation>%1 no nombra ningún archivo de fragmento.</translation>
    </message>
    <message>
        <source>None of the chunks that %1 names is in %2.</source>
        <translation>Ninguno de los fragmentos que nombra %1 está en %2.</translation>
    </message>
    <message>
        <source>, ... and %1 more</source>
        <translation>, … y %1 más</translation>
    </message>
    <message>
        <source>No part files were selected.</source>
        <translation>No se ha seleccionado ningún archivo de fragmento.</translation>
    </message>
    <message>
        <source>These selected file(s) are not numbered chunks and don&apos;t belong to the set:</source>
        <translation>Estos archivos seleccionados no son fragmentos numerados y no pertenecen al conjunto:</translation>
    </message>
    <message>
        <source>Remove them and try again.</source>
        <translation>Quítelos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The selected chunks belong to more than one original file:</source>
        <translation>Los fragmentos seleccionados pertenecen a más de un archivo original:</translation>
    </message>
    <message>
        <source>Combine one set at a time.</source>
        <translation>Una un solo conjunto cada vez.</translation>
    </message>
    <message>
        <source>Duplicate chunk number %1 was selected:</source>
        <translation>Se ha seleccionado dos veces el fragmento número %1:</translation>
    </message>
    <message>
        <source>The chunk sequence must start at .001, but the lowest chunk found is %1.</source>
        <translation>La secuencia de fragmentos debe empezar en .001, pero el fragmento más bajo encontrado es %1.</translation>
    </message>
    <message>
        <source>The first part (.001) is missing.</source>
        <translation>Falta el primer fragmento (.001).</translation>
    </message>
    <message>
        <source>The chunk set is incomplete. Expected .001 through %1 (%2 parts) but these are missing:</source>
        <translation>El conjunto de fragmentos está incompleto. Se esperaban de .001 a %1 (%2 fragmentos), pero faltan estos:</translation>
    </message>
</context>
<context>
    <name>ChunkSizes</name>
    <message>
        <source>Enter a valid chunk size.</source>
        <translation>Introduzca un tamaño de fragmento válido.</translation>
    </message>
    <message>
        <source>Enter a valid number of chunks.</source>
        <translation>Introduzca un número de fragmentos válido.</translation>
    </message>
    <message>
        <source>FAT32 drive (largest file 4 GB)</source>
        <translation>Unidad FAT32 (archivo máximo de 4 GB)</translation>
    </message>
    <message>
        <source>E-mail attachment (25 MB limit)</source>
        <translation>Adjunto de correo electrónico (límite de 25 MB)</translation>
    </message>
    <message>
        <source>CD (700 MB)</source>
        <translation>CD (700 MB)</translation>
    </message>
    <message>
        <source>DVD (4.7 GB)</source>
        <translation>DVD (4,7 GB)</translation>
    </message>
    <message>
        <source>Blu-ray (25 GB)</source>
        <translation>Blu-ray (25 GB)</translation>
    </message>
    <message>
        <source>Choose a source file to see the chunks a split makes.</source>
        <translation>Elija un archivo de origen para ver los fragmentos que crea una división.</translation>
    </message>
    <message>
        <source>The source file does not exist.</source>
        <translation>El archivo de origen no existe.</translation>
    </message>
    <message>
        <source>Source %1: 1 chunk(s) of %2.</source>
        <translation>Origen %1: 1 fragmento de %2.</translation>
    </message>
    <message>
        <source>Names go past .999.</source>
        <translation>Los nombres pasan de .999.</translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2.</source>
        <translation>
            <numerusform>Origen %1: %n fragmento de %2.</numerusform>
            <numerusform>Origen %1: %n fragmentos de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2, the last %3.</source>
        <translation>
            <numerusform>Origen %1: %n fragmento de %2, el último de %3.</numerusform>
            <numerusform>Origen %1: %n fragmentos de %2, el último de %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>Output file must differ from the parts.</source>
        <translation>El archivo de salida debe ser distinto de los fragmentos.</translation>
    </message>
    <message>
        <source>The output must differ from the checksum list %1, which is read to check the parts. Choose another output file name.</source>
        <translation>La salida debe ser distinta de la lista de sumas de verificación %1, que se lee para comprobar los fragmentos. Elija otro nombre para el archivo de salida.</translation>
    </message>
    <message>
        <source>Verified: the output matches %1.</source>
        <translation>Verificado: la salida coincide con %1.</translation>
    </message>
    <message>
        <source>%1 is %2 where the parts before it are %3: it may be cut short.</source>
        <translation>%1 ocupa %2, mientras que los fragmentos anteriores ocupan %3: puede estar truncado.</translation>
    </message>
    <message>
        <source>Not verified: there is no checksum list beside the parts, so the joined file could not be checked.</source>
        <translation>No verificado: no hay ninguna lista de sumas de verificación junto a los fragmentos, así que no se pudo comprobar el archivo unido.</translation>
    </message>
    <message>
        <source>Not verified: %1 names neither these parts nor their original file, so the joined file could not be checked.</source>
        <translation>No verificado: %1 no nombra ni estos fragmentos ni su archivo original, así que no se pudo comprobar el archivo unido.</translation>
    </message>
    <message>
        <source>The last part is as large as the others: chunks after it, if there were any, would not be noticed.</source>
        <translation>El último fragmento es tan grande como los demás: si hubiera fragmentos después de él, no se notaría.</translation>
    </message>
    <message>
        <source>These chunks are missing: %1.</source>
        <translation>Faltan estos fragmentos: %1.</translation>
    </message>
    <message>
        <source>Recovery files beside the parts may rebuild the missing or damaged chunks. Repair the chunks, then combine them?</source>
        <translation>Los archivos de recuperación que hay junto a los fragmentos pueden reconstruir los fragmentos que faltan o están dañados. ¿Reparar los fragmentos y luego unirlos?</translation>
    </message>
    <message>
        <source>Choose an output file name.</source>
        <translation>Elija un nombre para el archivo de salida.</translation>
    </message>
    <message>
        <source>Invalid chunk set.</source>
        <translation>Conjunto de fragmentos no válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: an output of that name would store nothing. Choose another output file name.</source>
        <translation>«%1» es un nombre de dispositivo en Windows: una salida con ese nombre no guardaría nada. Elija otro nombre para el archivo de salida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists. Overwrite?</source>
        <translation>«%1» ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Combining...</source>
        <translation>Uniendo…</translation>
    </message>
    <message>
        <source>Note: %1 names neither these parts nor their original file; it is not used.</source>
        <translation>Nota: %1 no nombra ni estos fragmentos ni su archivo original; no se usa.</translation>
    </message>
    <message>
        <source>Checking against %1.</source>
        <translation>Comprobando con %1.</translation>
    </message>
    <message>
        <source>Note: %1 names the original file &apos;%2&apos;; the output is named &apos;%3&apos;.</source>
        <translation>Nota: %1 nombra el archivo original «%2»; la salida se llama «%3».</translation>
    </message>
    <message>
        <source>Combine aborted by user.</source>
        <translation>Unión cancelada por el usuario.</translation>
    </message>
    <message>
        <source>Appended %1  (%2)</source>
        <translation>Añadido %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. Partial output at %1.</source>
        <translation>Detenido. Salida parcial en %1.</translation>
    </message>
    <message>
        <source>Done. %1 written to %2.</source>
        <translation>Hecho. %1 escritos en %2.</translation>
    </message>
    <message>
        <source>Combine complete. Output md5=%1  (%2)</source>
        <translation>Unión completada. md5 de la salida=%1  (%2)</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;: the existing file is as it was.</source>
        <translation>No se ha escrito nada con el nombre «%1»: el archivo existente sigue como estaba.</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;.</source>
        <translation>No se ha escrito nada con el nombre «%1».</translation>
    </message>
    <message>
        <source>Join anyway?</source>
        <translation>¿Unir de todos modos?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>«%1» necesita %2, en %4 hay %3 libres.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files: they give it %2 bytes, %3 were read.</source>
        <translation>%1 no coincide con los archivos de recuperación: indican %2 bytes, se han leído %3.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files (listed md5=%2, read md5=%3).</source>
        <translation>%1 no coincide con los archivos de recuperación (md5 indicado=%2, md5 leído=%3).</translation>
    </message>
    <message>
        <source>%1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>%1 no coincide con la lista de sumas de verificación %2 (%3 de la lista=%4, %3 leído=%5).</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2: it gives %3 bytes, %4 were written.</source>
        <translation>El archivo unido %1 no coincide con la lista de sumas de verificación %2: indica %3 bytes, se han escrito %4.</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>El archivo unido %1 no coincide con la lista de sumas de verificación %2 (%3 de la lista=%4, %3 leído=%5).</translation>
    </message>
    <message>
        <source>Checking against the recovery files.</source>
        <translation>Comprobando con los archivos de recuperación.</translation>
    </message>
    <message>
        <source>Done, not verified: no checksums beside the parts. %1 written to %2.</source>
        <translation>Hecho, no verificado: no hay sumas de verificación junto a los fragmentos. %1 escritos en %2.</translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match the recovery files.</source>
        <translation>
            <numerusform>Verificado: el %n fragmento coincide con los archivos de recuperación.</numerusform>
            <numerusform>Verificado: los %n fragmentos coinciden con los archivos de recuperación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) and the output match %1.</source>
        <translation>
            <numerusform>Verificado: el %n fragmento y la salida coinciden con %1.</numerusform>
            <numerusform>Verificado: los %n fragmentos y la salida coinciden con %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match %1; it has no line for the output.</source>
        <translation>
            <numerusform>Verificado: el %n fragmento coincide con %1; la lista no tiene ninguna línea para la salida.</numerusform>
            <numerusform>Verificado: los %n fragmentos coinciden con %1; la lista no tiene ninguna línea para la salida.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combining %n part(s) into &apos;%1&apos; (order by numeric extension).</source>
        <translation>
            <numerusform>Uniendo %n fragmento en «%1» (por orden de extensión numérica).</numerusform>
            <numerusform>Uniendo %n fragmentos en «%1» (por orden de extensión numérica).</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying every part before the first byte goes out.</source>
        <translation>Verificando cada fragmento antes de enviar el primer byte.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to %1.</source>
        <translation>Detenido. No se escribió nada en %1.</translation>
    </message>
    <message>
        <source>Checking the %1 that %2 holds.</source>
        <translation>Comprobando los %1 que contiene %2.</translation>
    </message>
    <message>
        <source>%1 does not match from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 no coincide a partir de %2: sus últimos %3 se cortan y se vuelven a unir.</translation>
    </message>
    <message>
        <source>%1 ends inside a part from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 termina dentro de un fragmento a partir de %2: sus últimos %3 se cortan y se vuelven a unir.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming after %n part(s) (%1) that match.</source>
        <translation>
            <numerusform>Reanudando tras %n fragmento (%1) que coincide.</numerusform>
            <numerusform>Reanudando tras %n fragmentos (%1) que coinciden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)</source>
        <translation>Conservado %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. %1 sent to %2.</source>
        <translation>Detenido. %1 enviados a %2.</translation>
    </message>
    <message>
        <source>%1 bytes of the joined file were already sent to %2: what it got is incomplete.</source>
        <translation>Ya se enviaron %1 bytes del archivo unido a %2: lo que recibió está incompleto.</translation>
    </message>
    <message>
        <source>Nothing was sent to %1.</source>
        <translation>No se envió nada a %1.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>MD5: %1 code, up to %2 streams side by side; %3 for one</source>
        <translation>MD5: código %1, hasta %2 flujos en paralelo; %3 para uno solo</translation>
    </message>
    <message>
        <source>GF(2^16): %1</source>
        <translation>GF(2^16): %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Hilos: %1</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;: %2</source>
        <translation>No se puede eliminar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the name is reserved for a device by Windows</source>
        <translation>Windows reserva ese nombre para un dispositivo</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>otro programa lo tiene abierto para escritura</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was read.</source>
        <translation>El archivo «%1» cambió mientras se leía.</translation>
    </message>
    <message>
        <source>Unable to list folder &quot;%1&quot;: %2</source>
        <translation>No se puede listar la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>the system took none of the bytes</source>
        <translation>el sistema no ha aceptado ninguno de los bytes</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The name of &apos;%1&apos; in %2 is not valid UTF-8: it cannot be represented as text, so Quillmere cannot reach it by that name. Rename it and try again.</source>
        <translation>El nombre de «%1» en %2 no es UTF-8 válido: no se puede representar como texto, así que Quillmere no puede acceder a él por ese nombre. Cámbiele el nombre y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>FolderParts</name>
    <message>
        <source>Skipped %1: %2.</source>
        <translation>Se omitió %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>a pipe, not a regular file</source>
        <translation>una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>a link to a file that does not exist</source>
        <translation>un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>su nombre no es UTF-8 válido</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) not named like chunks, such as %1.</source>
        <translation>
            <numerusform>Se dejó fuera %n archivo sin nombre de fragmento, como %1.</numerusform>
            <numerusform>Se dejaron fuera %n archivos sin nombre de fragmento, como %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n chunk(s) of the set of %1 from %2</source>
        <translation>
            <numerusform>%n fragmento del conjunto de %1 añadido desde %2</numerusform>
            <numerusform>%n fragmentos del conjunto de %1 añadidos desde %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Jobs</name>
    <message>
        <source>Add the part files or a folder first.</source>
        <translation>Añada primero los archivos de los fragmentos o una carpeta.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROR: %1</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Error.</translation>
    </message>
    <message>
        <source>Write anyway?</source>
        <translation>¿Escribir de todos modos?</translation>
    </message>
    <message>
        <source>Chunks of %1 do not fit on %2: a FAT32 drive stores no file of 4 GiB or more. Choose 4095 MB (fat32) or less.</source>
        <translation>Los fragmentos de %1 no caben en %2: una unidad FAT32 no admite archivos de 4 GiB o más. Elija 4095 MB (fat32) o menos.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>Protect</name>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>El archivo de recuperación «%1» tendría %2 caracteres, y los nombres de archivo pueden tener como máximo %3 caracteres.</translation>
    </message>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>El archivo de recuperación «%1» tendría %2 bytes, y los nombres de archivo pueden tener como máximo %3 bytes.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>Recovery files for the chunks of %1 exist in %2: %3.</source>
        <translation>Ya existen archivos de recuperación para los fragmentos de %1 en %2: %3.</translation>
    </message>
    <message>
        <source>The recovery data for %1 needs %2, %3 is free on %4.</source>
        <translation>Los datos de recuperación de %1 necesitan %2, en %4 hay %3 libres.</translation>
    </message>
    <message numerus="yes">
        <source>Writing recovery data for the %n chunk(s) of %1.</source>
        <translation>
            <numerusform>Escribiendo datos de recuperación para el %n fragmento de %1.</numerusform>
            <numerusform>Escribiendo datos de recuperación para los %n fragmentos de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding recovery data aborted by user; nothing was written.</source>
        <translation>Adición de datos de recuperación cancelada por el usuario; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written.</source>
        <translation>Detenido. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Done. Recovery data written.</source>
        <translation>Hecho. Datos de recuperación escritos.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n earlier recovery file(s) of these chunks.</source>
        <translation>
            <numerusform>Se eliminó %n archivo de recuperación anterior de estos fragmentos.</numerusform>
            <numerusform>Se eliminaron %n archivos de recuperación anteriores de estos fragmentos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chunks do not match %1; no recovery data was written.</source>
        <translation>Los fragmentos no coinciden con %1; no se han escrito datos de recuperación.</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>¿Reemplazarlos?</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Writing recovery data...</source>
        <translation>Escribiendo datos de recuperación…</translation>
    </message>
    <message>
        <source>Removed the recovery files of an earlier split of %1; they would not match the new chunks.</source>
        <translation>Se eliminaron los archivos de recuperación de una división anterior de %1; no coincidirían con los fragmentos nuevos.</translation>
    </message>
    <message>
        <source>The chunk &quot;%1&quot; changed after it was written.</source>
        <translation>El fragmento «%1» cambió después de escribirse.</translation>
    </message>
    <message>
        <source>Recovery data cannot name the file &quot;%1&quot;.</source>
        <translation>Los datos de recuperación no pueden nombrar el archivo «%1».</translation>
    </message>
    <message>
        <source>Recovery data cannot protect two identical files named &quot;%1&quot;.</source>
        <translation>Los datos de recuperación no pueden proteger dos archivos idénticos llamados «%1».</translation>
    </message>
    <message>
        <source>Recovery data cannot cover these chunks: they would be cut into %1 pieces, more than the %2 the format allows.</source>
        <translation>Los datos de recuperación no pueden cubrir estos fragmentos: se cortarían en %1 trozos, más de los %2 que permite el formato.</translation>
    </message>
    <message>
        <source>The data of &quot;%1&quot; differs from its first 16 KiB read before.</source>
        <translation>Los datos de «%1» difieren de sus primeros 16 KiB leídos antes.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>Recovery data needs at least one chunk.</source>
        <translation>Los datos de recuperación necesitan al menos un fragmento.</translation>
    </message>
    <message>
        <source>Recovery data can protect at most %1 chunks; this split has %2.</source>
        <translation>Los datos de recuperación pueden proteger como máximo %1 fragmentos; esta división tiene %2.</translation>
    </message>
    <message>
        <source>The number of chunks that recovery data can rebuild must be at least 1.</source>
        <translation>El número de fragmentos que pueden reconstruir los datos de recuperación debe ser al menos 1.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunk.</source>
        <translation>Los datos de recuperación no pueden reconstruir %1 fragmentos de una división en %2 fragmento.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunks.</source>
        <translation>Los datos de recuperación no pueden reconstruir %1 fragmentos de una división en %2 fragmentos.</translation>
    </message>
    <message>
        <source>Recovery data can rebuild at most %1 chunks.</source>
        <translation>Los datos de recuperación pueden reconstruir como máximo %1 fragmentos.</translation>
    </message>
    <message>
        <source>Recovery data cannot protect chunks that are all empty.</source>
        <translation>Los datos de recuperación no pueden proteger fragmentos que están todos vacíos.</translation>
    </message>
    <message>
        <source>%1 chunk&apos;s worth</source>
        <translation>el equivalente a %1 fragmento</translation>
    </message>
    <message>
        <source>%1 chunks&apos; worth</source>
        <translation>el equivalente a %1 fragmentos</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; changed while it was read.</source>
        <translation>El archivo de recuperación «%1» cambió mientras se leía.</translation>
    </message>
    <message>
        <source>The rebuilt file &quot;%1&quot; does not match the recovery data: the files changed while they were repaired. Nothing was changed.</source>
        <translation>El archivo reconstruido «%1» no coincide con los datos de recuperación: los archivos cambiaron mientras se reparaban. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Too much damage to repair at once: %1 of data to rebuild, more than the %2 one repair can solve. Nothing was changed.</source>
        <translation>Demasiados daños para repararlos de una vez: %1 de datos que reconstruir, más que %2, lo máximo que puede resolver una reparación. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunk. Nothing was changed.</source>
        <translation>Estos archivos de recuperación no pueden reparar estos daños: ninguna combinación de sus datos de recuperación reconstruye el %1 fragmento que falta o está dañado. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunks. Nothing was changed.</source>
        <translation>Estos archivos de recuperación no pueden reparar estos daños: ninguna combinación de sus datos de recuperación reconstruye los %1 fragmentos que faltan o están dañados. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunk is missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Demasiados daños para reparar: falta o está dañado %1 fragmento, con %2 de datos que reconstruir, pero los datos de recuperación solo pueden reconstruir %3. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunks are missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Demasiados daños para reparar: faltan o están dañados %1 fragmentos, con %2 de datos que reconstruir, pero los datos de recuperación solo pueden reconstruir %3. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of their set (its main packet is damaged or missing).</source>
        <translation>A los archivos de recuperación les falta la descripción de su conjunto (su paquete principal está dañado o falta).</translation>
    </message>
    <message>
        <source>The recovery files describe more files than the format allows.</source>
        <translation>Los archivos de recuperación describen más archivos de los que permite el formato.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of a file they protect (its packets are damaged or missing).</source>
        <translation>A los archivos de recuperación les falta la descripción de un archivo que protegen (sus paquetes están dañados o faltan).</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot;, which is not a plain file name in their folder.</source>
        <translation>Los archivos de recuperación nombran «%1», que no es un simple nombre de archivo de su carpeta.</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot; twice.</source>
        <translation>Los archivos de recuperación nombran «%1» dos veces.</translation>
    </message>
    <message>
        <source>The recovery files describe &quot;%1&quot; inconsistently.</source>
        <translation>Los archivos de recuperación describen «%1» de forma incoherente.</translation>
    </message>
    <message>
        <source>The recovery files describe more data than the format allows.</source>
        <translation>Los archivos de recuperación describen más datos de los que permite el formato.</translation>
    </message>
    <message>
        <source>No recovery data was found in these files.</source>
        <translation>No se encontraron datos de recuperación en estos archivos.</translation>
    </message>
    <message>
        <source>The recovery files are damaged: their slices of %1 bytes are larger than any file they describe.</source>
        <translation>Los archivos de recuperación están dañados: sus bloques de %1 bytes son más grandes que cualquier archivo que describen.</translation>
    </message>
    <message numerus="yes">
        <source>The recovery data can rebuild the %n missing or damaged chunk(s).</source>
        <translation>
            <numerusform>Los datos de recuperación pueden reconstruir el %n fragmento que falta o está dañado.</numerusform>
            <numerusform>Los datos de recuperación pueden reconstruir los %n fragmentos que faltan o están dañados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recovery data for any %n lost or damaged chunk(s) written to %1 (%2).</source>
        <translation>
            <numerusform>Datos de recuperación escritos en %1 (%2): reconstruyen %n fragmento cualquiera, perdido o dañado.</numerusform>
            <numerusform>Datos de recuperación escritos en %1 (%2): reconstruyen %n fragmentos cualesquiera, perdidos o dañados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repair</name>
    <message>
        <source>There are no recovery files for the chunks of %1 beside them in %2.</source>
        <translation>No hay archivos de recuperación para los fragmentos de %1 junto a ellos en %2.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Done. Nothing to repair.</source>
        <translation>Hecho. No hay nada que reparar.</translation>
    </message>
    <message>
        <source>Repairing...</source>
        <translation>Reparando…</translation>
    </message>
    <message>
        <source>The rebuilt %1 does not match the checksum list (listed md5=%2, read md5=%3).</source>
        <translation>El fragmento reconstruido %1 no coincide con la lista de sumas de verificación (md5 de la lista=%2, md5 leído=%3).</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2</source>
        <translation>Reconstruido %1  md5=%2</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2 (matches the checksum list)</source>
        <translation>Reconstruido %1  md5=%2 (coincide con la lista de sumas de verificación)</translation>
    </message>
    <message>
        <source>Repair aborted by user; nothing was changed.</source>
        <translation>Reparación cancelada por el usuario; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was changed.</source>
        <translation>Detenido. No se ha cambiado nada.</translation>
    </message>
    <message numerus="yes">
        <source>Checking the %n chunk(s) of %1 against their recovery data.</source>
        <translation>
            <numerusform>Comprobando el %n fragmento de %1 con sus datos de recuperación.</numerusform>
            <numerusform>Comprobando los %n fragmentos de %1 con sus datos de recuperación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n chunk(s) are intact; nothing to repair.</source>
        <translation>
            <numerusform>El %n fragmento está intacto; no hay nada que reparar.</numerusform>
            <numerusform>Los %n fragmentos están intactos; no hay nada que reparar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) rebuilt.</source>
        <translation>
            <numerusform>Hecho. %n fragmento reconstruido.</numerusform>
            <numerusform>Hecho. %n fragmentos reconstruidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be replaced (%2): the rebuilt chunk is beside it as %3.</source>
        <translation>No se pudo reemplazar %1 (%2): el fragmento reconstruido está a su lado como %3.</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>Resume the stopped combine from %1?</source>
        <translation>¿Reanudar la unión detenida desde %1?</translation>
    </message>
    <message>
        <source>Resume the stopped split from %1?</source>
        <translation>¿Reanudar la división detenida desde %1?</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Empezar de nuevo</translation>
    </message>
</context>
<context>
    <name>SetChecksums</name>
    <message>
        <source>the recovery files</source>
        <translation>los archivos de recuperación</translation>
    </message>
</context>
<context>
    <name>SizeArgument</name>
    <message>
        <source>invalid chunk size &apos;%1&apos;: %2</source>
        <translation>tamaño de fragmento no válido «%1»: %2</translation>
    </message>
    <message>
        <source>give bytes, or a number with K, M or G (1024-based), or fat32</source>
        <translation>indique bytes, o un número con K, M o G (base 1024), o fat32</translation>
    </message>
    <message>
        <source>bytes come whole; give a unit for a fraction</source>
        <translation>los bytes van enteros; indique una unidad para una fracción</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>a chunk holds at least 1 byte</source>
        <translation>un fragmento contiene al menos 1 byte</translation>
    </message>
    <message>
        <source>invalid number of chunks &apos;%1&apos;: give a whole number of at least 1</source>
        <translation>número de fragmentos no válido «%1»: indique un número entero de al menos 1</translation>
    </message>
    <message>
        <source>write decimals with a point, as in %1</source>
        <translation>escriba los decimales con punto, como en %1</translation>
    </message>
</context>
<context>
    <name>Split</name>
    <message>
        <source>Note: could not look for older chunks: %1</source>
        <translation>Nota: no se pudieron buscar fragmentos anteriores: %1</translation>
    </message>
    <message>
        <source>the chunk would overwrite the source file (it is a link to it).</source>
        <translation>el fragmento sobrescribiría el archivo de origen (es un enlace a él).</translation>
    </message>
    <message>
        <source>Please choose a valid source file.</source>
        <translation>Elija un archivo de origen válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: chunks of that name would store nothing. Choose another chunk name.</source>
        <translation>«%1» es un nombre de dispositivo en Windows: unos fragmentos con ese nombre no guardarían nada. Elija otro nombre para los fragmentos.</translation>
    </message>
    <message>
        <source>This will create %1 chunks, exceeding the 3-digit extension range (.999). Extensions above 999 will use 4+ digits. Continue?</source>
        <translation>Se crearán %1 fragmentos, más de los que admiten las extensiones de 3 cifras (.999). Las extensiones por encima de 999 tendrán 4 cifras o más. ¿Continuar?</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Dividiendo…</translation>
    </message>
    <message>
        <source>Split aborted by user.</source>
        <translation>División cancelada por el usuario.</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3</source>
        <translation>Creado %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Checksums written to %1 (source md5=%2)</source>
        <translation>Sumas de verificación escritas en %1 (md5 del origen=%2)</translation>
    </message>
    <message>
        <source>Enter a chunk name.</source>
        <translation>Introduzca un nombre para los fragmentos.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name: &apos;.&apos; and &apos;..&apos; name folders.</source>
        <translation>El nombre de fragmento «%1» debe ser un nombre de archivo: «.» y «..» nombran carpetas.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;\&apos;, &apos;/&apos; or &apos;:&apos;.</source>
        <translation>El nombre de fragmento «%1» debe ser un nombre de archivo sin carpeta: no puede contener «\», «/» ni «:».</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;/&apos;.</source>
        <translation>El nombre de fragmento «%1» debe ser un nombre de archivo sin carpeta: no puede contener «/».</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Elija un nombre de fragmento más corto: «%1» tendría %2 caracteres, y los nombres de archivo pueden tener como máximo %3 caracteres.</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Elija un nombre de fragmento más corto: «%1» tendría %2 bytes, y los nombres de archivo pueden tener como máximo %3 bytes.</translation>
    </message>
    <message>
        <source>%1 chunk of %2 exists in %3.</source>
        <translation>Ya existe %1 fragmento de %2 en %3.</translation>
    </message>
    <message>
        <source>%1 chunks of %2 exist in %3.</source>
        <translation>Ya existen %1 fragmentos de %2 en %3.</translation>
    </message>
    <message>
        <source>Removed the earlier split&apos;s list %1.</source>
        <translation>Se eliminó la lista %1 de la división anterior.</translation>
    </message>
    <message>
        <source>%1 is complete.</source>
        <translation>El fragmento %1 está completo.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete.</source>
        <translation>Los fragmentos de %1 a %2 están completos.</translation>
    </message>
    <message>
        <source>%1 is incomplete and could not be removed: %2</source>
        <translation>El fragmento %1 está incompleto y no se pudo eliminar: %2</translation>
    </message>
    <message>
        <source>No chunk is complete; the incomplete %1 was removed.</source>
        <translation>Ningún fragmento está completo; se ha eliminado el fragmento incompleto %1.</translation>
    </message>
    <message>
        <source>%1 is complete; the incomplete %2 was removed.</source>
        <translation>El fragmento %1 está completo; se ha eliminado el fragmento incompleto %2.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete; the incomplete %3 was removed.</source>
        <translation>Los fragmentos de %1 a %2 están completos; se ha eliminado el fragmento incompleto %3.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>The split of &apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>La división de «%1» necesita %2, en %4 hay %3 libres.</translation>
    </message>
    <message numerus="yes">
        <source>Note: %n older chunk file(s) of %1 numbered above %2 remain in %3; they are not in the new list.</source>
        <translation>
            <numerusform>Nota: %n archivo de fragmento anterior de %1 numerado por encima de %2 sigue en %3; no está en la lista nueva.</numerusform>
            <numerusform>Nota: %n archivos de fragmento anteriores de %1 numerados por encima de %2 siguen en %3; no están en la lista nueva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n chunk(s) of the earlier split numbered above %1.</source>
        <translation>
            <numerusform>Se eliminó %n fragmento de la división anterior con número por encima de %1.</numerusform>
            <numerusform>Se eliminaron %n fragmentos de la división anterior con números por encima de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splitting &apos;%1&apos; (%2) into ~%n chunk(s) of %3 each.</source>
        <translation>
            <numerusform>Dividiendo «%1» (%2) en ~%n fragmento de %3 cada uno.</numerusform>
            <numerusform>Dividiendo «%1» (%2) en ~%n fragmentos de %3 cada uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Detenido. %n fragmento escrito en %1.</numerusform>
            <numerusform>Detenido. %n fragmentos escritos en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Hecho. %n fragmento escrito en %1.</numerusform>
            <numerusform>Hecho. %n fragmentos escritos en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Split complete: %n chunk(s) in %1</source>
        <translation>
            <numerusform>División completada: %n fragmento en %1</numerusform>
            <numerusform>División completada: %n fragmentos en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>A split of standard input needs a chunk size; a count cannot be had before its end.</source>
        <translation>Una división de la entrada estándar necesita un tamaño de fragmento; un número no se puede saber antes de su final.</translation>
    </message>
    <message>
        <source>Splitting %1 into chunks of %2 each.</source>
        <translation>Dividiendo %1 en fragmentos de %2 cada uno.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming: %n chunk(s) of an unfinished split are checked against the source and kept where they match.</source>
        <translation>
            <numerusform>Reanudando: %n fragmento de una división sin terminar se compara con el origen y se conserva si coincide.</numerusform>
            <numerusform>Reanudando: %n fragmentos de una división sin terminar se comparan con el origen y se conservan si coinciden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)  md5=%3</source>
        <translation>Conservado %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3; the chunk there did not match the source.</source>
        <translation>Creado %1  (%2)  md5=%3; el fragmento que había no coincidía con el origen.</translation>
    </message>
    <message>
        <source>%1 changed after it was written.</source>
        <translation>%1 cambió después de escribirse.</translation>
    </message>
    <message>
        <source>%1 is written; the recovery data is not.</source>
        <translation>%1 está escrito; los datos de recuperación, no.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>written</source>
        <translation>escrito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALLIDO</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>FALTA</translation>
    </message>
    <message>
        <source>NOT LISTED</source>
        <translation>NO LISTADO</translation>
    </message>
    <message>
        <source>REPAIRED</source>
        <translation>REPARADO</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>no verificado</translation>
    </message>
    <message>
        <source>(listed %1=%2, read %1=%3)</source>
        <translation>(%1 de la lista=%2, %1 leído=%3)</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>There are no recovery files to rebuild the missing or damaged chunks.</source>
        <translation>No hay archivos de recuperación para reconstruir los fragmentos que faltan o están dañados.</translation>
    </message>
    <message>
        <source>The recovery data could not be checked: %1</source>
        <translation>No se pudieron comprobar los datos de recuperación: %1</translation>
    </message>
    <message>
        <source>There is no checksum list beside the parts to verify them against.</source>
        <translation>No hay ninguna lista de sumas de verificación junto a los fragmentos con la que verificarlos.</translation>
    </message>
    <message>
        <source>The recovery files name no chunks of %1.</source>
        <translation>Los archivos de recuperación no nombran ningún fragmento de %1.</translation>
    </message>
    <message>
        <source>The checksum list %1 names no chunks of %2.</source>
        <translation>La lista de sumas de verificación %1 no nombra ningún fragmento de %2.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against the recovery files.</source>
        <translation>Verificando los fragmentos de %1 con los archivos de recuperación.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against %2.</source>
        <translation>Verificando los fragmentos de %1 con %2.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Verify aborted by user.</source>
        <translation>Verificación cancelada por el usuario.</translation>
    </message>
    <message>
        <source>Stopped. %1.</source>
        <translation>Detenido. %1.</translation>
    </message>
    <message>
        <source>Verify found problems: %1.</source>
        <translation>La verificación ha encontrado problemas: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in the recovery files.</source>
        <translation>
            <numerusform>Verificación completada: %1 de %n fragmento listado en los archivos de recuperación.</numerusform>
            <numerusform>Verificación completada: %1 de %n fragmentos listados en los archivos de recuperación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in %2.</source>
        <translation>
            <numerusform>Verificación completada: %1 de %n fragmento listado en %2.</numerusform>
            <numerusform>Verificación completada: %1 de %n fragmentos listados en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match the recovery files.</source>
        <translation>
            <numerusform>Hecho. El %n fragmento coincide con los archivos de recuperación.</numerusform>
            <numerusform>Hecho. Los %n fragmentos coinciden con los archivos de recuperación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match %1.</source>
        <translation>
            <numerusform>Hecho. El %n fragmento coincide con %1.</numerusform>
            <numerusform>Hecho. Los %n fragmentos coinciden con %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
