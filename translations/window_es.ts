<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>TMainForm</name>
    <message>
        <source>Select file to split</source>
        <translation>Seleccionar el archivo que dividir</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Seleccionar la carpeta de salida</translation>
    </message>
    <message>
        <source>Save combined file as</source>
        <translation>Guardar el archivo unido como</translation>
    </message>
    <message>
        <source>Files cannot be dropped while a split or combine runs.</source>
        <translation>No se pueden soltar archivos mientras se divide o se une.</translation>
    </message>
    <message>
        <source>Only files and folders can be dropped here.</source>
        <translation>Aquí solo se pueden soltar archivos y carpetas.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped; %1 is not one.</source>
        <translation>Solo se pueden soltar archivos de este equipo; %1 no lo es.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped: it does not exist.</source>
        <translation>No se puede soltar %1: no existe.</translation>
    </message>
    <message>
        <source>The table is empty.</source>
        <translation>La tabla está vacía.</translation>
    </message>
    <message>
        <source>Export table to CSV</source>
        <translation>Exportar la tabla a CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabla exportada a %1</translation>
    </message>
    <message>
        <source>Table exported to %1.</source>
        <translation>Tabla exportada a %1.</translation>
    </message>
    <message>
        <source>Listed MD5: %1</source>
        <translation>MD5 de la lista: %1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Dividir</translation>
    </message>
    <message>
        <source>&amp;Combine</source>
        <translation>&amp;Unir</translation>
    </message>
    <message>
        <source>Source &amp;file:</source>
        <translation>&amp;Archivo de origen:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>Carpeta de &amp;salida:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Exam&amp;inar...</translation>
    </message>
    <message>
        <source>C&amp;hunk name:</source>
        <translation>&amp;Nombre de los fragmentos:</translation>
    </message>
    <message>
        <source>By chunk si&amp;ze:</source>
        <translation>&amp;Por tamaño:</translation>
    </message>
    <message>
        <source>By &amp;number of chunks:</source>
        <translation>Por nú&amp;mero de fragmentos:</translation>
    </message>
    <message>
        <source>Recover&amp;y:</source>
        <translation>&amp;Recuperación:</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files written beside the chunks can rebuild; 0 writes none.</source>
        <translation>Cuántos fragmentos, perdidos o dañados en cualquier combinación, pueden reconstruir los archivos de recuperación escritos junto a los fragmentos; 0 no escribe ninguno.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>chunk(s)</source>
        <translation>fragmento(s)</translation>
    </message>
    <message>
        <source>Add fol&amp;der...</source>
        <translation>Añadir &amp;carpeta...</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>Añadir arc&amp;hivos...</translation>
    </message>
    <message>
        <source>&amp;Remove selected</source>
        <translation>&amp;Quitar la selección</translation>
    </message>
    <message>
        <source>Cl&amp;ear list</source>
        <translation>Vaciar &amp;lista</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Repa&amp;ir</source>
        <translation>Re&amp;parar</translation>
    </message>
    <message>
        <source>O&amp;utput file:</source>
        <translation>Archivo de &amp;salida:</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Export &amp;table...</source>
        <translation>Exportar &amp;tabla...</translation>
    </message>
    <message>
        <source>Clear lo&amp;g</source>
        <translation>Vaciar re&amp;gistro</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>D&amp;etener</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <translation>Di&amp;vidir</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Chunk size</source>
        <translation>Tamaño de fragmento</translation>
    </message>
    <message>
        <source>Chunk size unit</source>
        <translation>Unidad del tamaño de fragmento</translation>
    </message>
    <message>
        <source>Number of chunks</source>
        <translation>Número de fragmentos</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Buscar el archivo de origen</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Buscar la carpeta de salida</translation>
    </message>
    <message>
        <source>Save the combined file as</source>
        <translation>Guardar el archivo unido como</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>The chunks written or the parts to combine, with size and MD5 checksum</source>
        <translation>Los fragmentos escritos o los fragmentos que unir, con su tamaño y su suma de verificación MD5</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Every step of every run, with its time</source>
        <translation>Cada paso de cada ejecución, con su hora</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Progress of the running split or combine</source>
        <translation>Progreso de la división o la unión en curso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Co&amp;mbine</source>
        <translation>U&amp;nir</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>An operation is running. Quit anyway?</source>
        <translation>Hay una operación en curso. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>No encontrado:</translation>
    </message>
    <message>
        <source>Select folder containing parts</source>
        <translation>Seleccionar la carpeta que contiene los fragmentos</translation>
    </message>
    <message>
        <source>Select part files</source>
        <translation>Seleccionar los archivos de los fragmentos</translation>
    </message>
    <message>
        <source>a checksum list is no part; the combine finds it beside the parts</source>
        <translation>una lista de sumas de verificación no es un fragmento; la unión la encuentra junto a los fragmentos</translation>
    </message>
    <message>
        <source>a recovery file is no part; Repair finds it beside the parts</source>
        <translation>un archivo de recuperación no es un fragmento; «Reparar» lo encuentra junto a los fragmentos</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1.</source>
        <translation>No se pudo iniciar ningún gestor de archivos para mostrar %1.</translation>
    </message>
    <message>
        <source>Split ended</source>
        <translation>División terminada</translation>
    </message>
    <message>
        <source>Combine ended</source>
        <translation>Unión terminada</translation>
    </message>
    <message>
        <source>Common chunk sizes: FAT32, e-mail, CD, DVD, Blu-ray</source>
        <translation>Tamaños de fragmento habituales: FAT32, correo electrónico, CD, DVD, Blu-ray</translation>
    </message>
    <message>
        <source>Chunk size presets</source>
        <translation>Tamaños de fragmento predefinidos</translation>
    </message>
    <message>
        <source>%1 + %2 recovery data.</source>
        <translation>%1 + %2 de datos de recuperación.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;MD5</source>
        <translation>Copiar &amp;MD5</translation>
    </message>
    <message>
        <source>Copy as md5&amp;sum lines</source>
        <translation>Copiar como líneas de md5&amp;sum</translation>
    </message>
    <message>
        <source>&amp;Open containing folder</source>
        <translation>&amp;Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>Write decimals as in %1</source>
        <translation>Escriba los decimales como en %1</translation>
    </message>
    <message>
        <source>The manual is not installed beside %1.</source>
        <translation>El manual no está instalado junto a %1.</translation>
    </message>
    <message>
        <source>No web browser could be started to show the manual %1.</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar el manual %1.</translation>
    </message>
    <message>
        <source>Quillmere %1</source>
        <translation>Quillmere %1</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks with their checksums and joins them back, checked.</source>
        <translation>Divide un archivo grande en fragmentos numerados con sus sumas de verificación y los vuelve a unir, comprobados.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About Quillmere</source>
        <translation>&amp;Acerca de Quillmere</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Acerca de Quillmere</translation>
    </message>
    <message>
        <source>The bytes written so far are kept as %1.partial.</source>
        <translation>Los bytes escritos hasta ahora se conservan como %1.partial.</translation>
    </message>
    <message>
        <source>An operation is running. %1 Quit anyway?</source>
        <translation>Hay una operación en curso. %1 ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>The chunks written so far are kept.</source>
        <translation>Los fragmentos escritos hasta ahora se conservan.</translation>
    </message>
    <message>
        <source>The chunks stay as they were.</source>
        <translation>Los fragmentos quedan como estaban.</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>El registro está vacío.</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Archivos de registro (*.log)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Registro guardado en %1.</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Guardar registro...</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Vaciar registro</translation>
    </message>
    <message>
        <source>Listed %1: %2</source>
        <translation>%1 de la lista: %2</translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s) from %1</source>
        <translation>
            <numerusform>%n archivo añadido desde %1</numerusform>
            <numerusform>%n archivos añadidos desde %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s).</source>
        <translation>
            <numerusform>%n archivo añadido.</numerusform>
            <numerusform>%n archivos añadidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n parts</source>
        <translation>
            <numerusform>%n fragmento</numerusform>
            <numerusform>%n fragmentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Files cannot be opened while a split or combine runs.</source>
        <translation>No se pueden abrir archivos mientras se divide o se une.</translation>
    </message>
    <message>
        <source>Add recover&amp;y data...</source>
        <translation>Añadir datos de &amp;recuperación...</translation>
    </message>
    <message>
        <source>Add recovery data</source>
        <translation>Añadir datos de recuperación</translation>
    </message>
    <message>
        <source>Recovery files are written beside the chunks, from which this many chunks, lost or damaged in any mix, can be rebuilt.</source>
        <translation>Junto a los fragmentos se escriben archivos de recuperación con los que reconstruir tantos fragmentos, perdidos o dañados en cualquier combinación.</translation>
    </message>
</context>
<context>
    <name>TResultTableModel</name>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>MD5 checksum</source>
        <translation>Suma de verificación MD5</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
</TS>
