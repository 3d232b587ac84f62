<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>TMainForm</name>
    <message>
        <source>Select file to split</source>
        <translation>Seleziona il file da dividere</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Seleziona la cartella di destinazione</translation>
    </message>
    <message>
        <source>Save combined file as</source>
        <translation>Salva il file unito come</translation>
    </message>
    <message>
        <source>Files cannot be dropped while a split or combine runs.</source>
        <translation>Non si possono rilasciare file mentre è in corso una divisione o un&apos;unione.</translation>
    </message>
    <message>
        <source>Only files and folders can be dropped here.</source>
        <translation>Qui si possono rilasciare solo file e cartelle.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped; %1 is not one.</source>
        <translation>Si possono rilasciare solo file di questo computer; %1 non lo è.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped: it does not exist.</source>
        <translation>Impossibile rilasciare %1: non esiste.</translation>
    </message>
    <message>
        <source>The table is empty.</source>
        <translation>La tabella è vuota.</translation>
    </message>
    <message>
        <source>Export table to CSV</source>
        <translation>Esporta la tabella in CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabella esportata in %1</translation>
    </message>
    <message>
        <source>Table exported to %1.</source>
        <translation>Tabella esportata in %1.</translation>
    </message>
    <message>
        <source>Listed MD5: %1</source>
        <translation>MD5 dell&apos;elenco: %1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Dividi</translation>
    </message>
    <message>
        <source>&amp;Combine</source>
        <translation>&amp;Unisci</translation>
    </message>
    <message>
        <source>Source &amp;file:</source>
        <translation>&amp;File di origine:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>&amp;Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Sfogli&amp;a...</translation>
    </message>
    <message>
        <source>C&amp;hunk name:</source>
        <translation>&amp;Nome dei frammenti:</translation>
    </message>
    <message>
        <source>By chunk si&amp;ze:</source>
        <translation>Pe&amp;r dimensione:</translation>
    </message>
    <message>
        <source>By &amp;number of chunks:</source>
        <translation>Per nu&amp;mero di frammenti:</translation>
    </message>
    <message>
        <source>Recover&amp;y:</source>
        <translation>Recu&amp;pero:</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files written beside the chunks can rebuild; 0 writes none.</source>
        <translation>Quanti frammenti, persi o danneggiati in qualsiasi combinazione, possono ricostruire i file di recupero scritti accanto ai frammenti; 0 non ne scrive nessuno.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recupero</translation>
    </message>
    <message>
        <source>chunk(s)</source>
        <translation>frammento/i</translation>
    </message>
    <message>
        <source>Add fol&amp;der...</source>
        <translation>Aggiungi &amp;cartella...</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>Aggiungi &amp;file...</translation>
    </message>
    <message>
        <source>&amp;Remove selected</source>
        <translation>Rimuovi sel&amp;ezionati</translation>
    </message>
    <message>
        <source>Cl&amp;ear list</source>
        <translation>Svuota e&amp;lenco</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <source>Repa&amp;ir</source>
        <translation>&amp;Ripara</translation>
    </message>
    <message>
        <source>O&amp;utput file:</source>
        <translation>File di de&amp;stinazione:</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salva co&amp;n nome...</translation>
    </message>
    <message>
        <source>Export &amp;table...</source>
        <translation>Esporta &amp;tabella...</translation>
    </message>
    <message>
        <source>Clear lo&amp;g</source>
        <translation>Svuota re&amp;gistro</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Interr&amp;ompi</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <translation>Di&amp;vidi</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Pronto.</translation>
    </message>
    <message>
        <source>Chunk size</source>
        <translation>Dimensione dei frammenti</translation>
    </message>
    <message>
        <source>Chunk size unit</source>
        <translation>Unità della dimensione dei frammenti</translation>
    </message>
    <message>
        <source>Number of chunks</source>
        <translation>Numero di frammenti</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Cerca il file di origine</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Cerca la cartella di destinazione</translation>
    </message>
    <message>
        <source>Save the combined file as</source>
        <translation>Salva il file unito come</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>The chunks written or the parts to combine, with size and MD5 checksum</source>
        <translation>I frammenti scritti o i frammenti da unire, con dimensione e checksum MD5</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Every step of every run, with its time</source>
        <translation>Ogni passo di ogni esecuzione, con il suo orario</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Progress of the running split or combine</source>
        <translation>Avanzamento della divisione o dell&apos;unione in corso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Co&amp;mbine</source>
        <translation>Un&amp;isci</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Interruzione...</translation>
    </message>
    <message>
        <source>An operation is running. Quit anyway?</source>
        <translation>È in corso un&apos;operazione. Uscire comunque?</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Non trovato:</translation>
    </message>
    <message>
        <source>Select folder containing parts</source>
        <translation>Seleziona la cartella che contiene i frammenti</translation>
    </message>
    <message>
        <source>Select part files</source>
        <translation>Seleziona i file dei frammenti</translation>
    </message>
    <message>
        <source>a checksum list is no part; the combine finds it beside the parts</source>
        <translation>un elenco dei checksum non è un frammento; l&apos;unione lo trova accanto ai frammenti</translation>
    </message>
    <message>
        <source>a recovery file is no part; Repair finds it beside the parts</source>
        <translation>un file di recupero non è un frammento; «Ripara» lo trova accanto ai frammenti</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1.</source>
        <translation>Impossibile avviare un gestore di file per mostrare %1.</translation>
    </message>
    <message>
        <source>Split ended</source>
        <translation>Divisione terminata</translation>
    </message>
    <message>
        <source>Combine ended</source>
        <translation>Unione terminata</translation>
    </message>
    <message>
        <source>Common chunk sizes: FAT32, e-mail, CD, DVD, Blu-ray</source>
        <translation>Dimensioni comuni dei frammenti: FAT32, e-mail, CD, DVD, Blu-ray</translation>
    </message>
    <message>
        <source>Chunk size presets</source>
        <translation>Dimensioni predefinite dei frammenti</translation>
    </message>
    <message>
        <source>%1 + %2 recovery data.</source>
        <translation>%1 + %2 di dati di recupero.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy &amp;MD5</source>
        <translation>Copia &amp;MD5</translation>
    </message>
    <message>
        <source>Copy as md5&amp;sum lines</source>
        <translation>Copia come righe md5&amp;sum</translation>
    </message>
    <message>
        <source>&amp;Open containing folder</source>
        <translation>&amp;Apri la cartella che lo contiene</translation>
    </message>
    <message>
        <source>Write decimals as in %1</source>
        <translation>Scrivere i decimali come in %1</translation>
    </message>
    <message>
        <source>The manual is not installed beside %1.</source>
        <translation>Il manuale non è installato accanto a %1.</translation>
    </message>
    <message>
        <source>No web browser could be started to show the manual %1.</source>
        <translation>Non è stato possibile avviare un browser web per mostrare il manuale %1.</translation>
    </message>
    <message>
        <source>Quillmere %1</source>
        <translation>Quillmere %1</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks with their checksums and joins them back, checked.</source>
        <translation>Divide un file grande in frammenti numerati con i loro checksum e li riunisce, verificati.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>&amp;About Quillmere</source>
        <translation>&amp;Informazioni su Quillmere</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Informazioni su Quillmere</translation>
    </message>
    <message>
        <source>The bytes written so far are kept as %1.partial.</source>
        <translation>I byte scritti finora vengono conservati come %1.partial.</translation>
    </message>
    <message>
        <source>An operation is running. %1 Quit anyway?</source>
        <translation>È in corso un&apos;operazione. %1 Uscire comunque?</translation>
    </message>
    <message>
        <source>The chunks written so far are kept.</source>
        <translation>I frammenti scritti finora vengono conservati.</translation>
    </message>
    <message>
        <source>The chunks stay as they were.</source>
        <translation>I frammenti restano com&apos;erano.</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>Il registro è vuoto.</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Salva registro</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>File di registro (*.log)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Registro salvato in %1.</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Salva registro...</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Svuota registro</translation>
    </message>
    <message>
        <source>Listed %1: %2</source>
        <translation>%1 dell&apos;elenco: %2</translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s) from %1</source>
        <translation>
            <numerusform>File aggiunto da %1: %n</numerusform>
            <numerusform>File aggiunti da %1: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s).</source>
        <translation>
            <numerusform>File aggiunto: %n.</numerusform>
            <numerusform>File aggiunti: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n parts</source>
        <translation>
            <numerusform>Frammento: %n</numerusform>
            <numerusform>Frammenti: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Files cannot be opened while a split or combine runs.</source>
        <translation>Non si possono aprire file mentre è in corso una divisione o un&apos;unione.</translation>
    </message>
    <message>
        <source>Add recover&amp;y data...</source>
        <translation>Aggiungi dati di recu&amp;pero...</translation>
    </message>
    <message>
        <source>Add recovery data</source>
        <translation>Aggiungi dati di recupero</translation>
    </message>
    <message>
        <source>Recovery files are written beside the chunks, from which this many chunks, lost or damaged in any mix, can be rebuilt.</source>
        <translation>Accanto ai frammenti vengono scritti file di recupero da cui ricostruire altrettanti frammenti, persi o danneggiati in qualsiasi combinazione.</translation>
    </message>
</context>
<context>
    <name>TResultTableModel</name>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>MD5 checksum</source>
        <translation>Checksum MD5</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
</TS>
