<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>ChecksumList</name>
    <message>
        <source>The selected parts do not match the checksum list %1:</source>
        <translation>I frammenti selezionati non corrispondono all&apos;elenco dei checksum %1:</translation>
    </message>
    <message>
        <source>listed but not selected: %1</source>
        <translation>nell&apos;elenco ma non selezionati: %1</translation>
    </message>
    <message>
        <source>selected but not listed: %1</source>
        <translation>selezionati ma non nell&apos;elenco: %1</translation>
    </message>
    <message>
        <source>Select exactly the chunks that the list names, or remove chunks left from an earlier split, and try again.</source>
        <translation>Seleziona esattamente i frammenti che l&apos;elenco nomina, oppure rimuovi i frammenti rimasti da una divisione precedente, e riprova.</translation>
    </message>
    <message>
        <source>The checksum list %1 lists %2 twice with different checksums: %3 and %4. Correct or remove the list and try again.</source>
        <translation>L&apos;elenco dei checksum %1 riporta %2 due volte con checksum diversi: %3 e %4. Correggi o rimuovi l&apos;elenco e riprova.</translation>
    </message>
    <message>
        <source>The selected parts do not match the recovery files:</source>
        <translation>I frammenti selezionati non corrispondono ai file di recupero:</translation>
    </message>
    <message numerus="yes">
        <source>The checksum list %1 is %2, larger than any list of %n part(s) can be (%3 at most); it was not read. Remove or rename it and try again.</source>
        <translation>
            <numerusform>L&apos;elenco dei checksum %1 occupa %2, più di quanto possa occupare un elenco di %n frammento (al massimo %3); non è stato letto. Rimuovilo o rinominalo e riprova.</numerusform>
            <numerusform>L&apos;elenco dei checksum %1 occupa %2, più di quanto possa occupare un elenco di %n frammenti (al massimo %3); non è stato letto. Rimuovilo o rinominalo e riprova.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChunkPlan</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Specify exactly one of chunk size or chunk count.</source>
        <translation>Indica la dimensione dei frammenti oppure il loro numero, non entrambi.</translation>
    </message>
    <message>
        <source>The input file is empty; nothing to split.</source>
        <translation>Il file di ingresso è vuoto; non c&apos;è niente da dividere.</translation>
    </message>
    <message>
        <source>Cannot create %1 chunks from a %2-byte file.</source>
        <translation>Impossibile creare %1 frammenti da un file di %2 byte.</translation>
    </message>
</context>
<context>
    <name>ChunkSet</name>
    <message>
        <source>&apos;%1&apos; is not a chunk file (no numeric extension).</source>
        <translation>«%1» non è un file di frammento (nessuna estensione numerica).</translation>
    </message>
    <message>
        <source>The files are chunks of more than one original file (&apos;%1&apos; and &apos;%2&apos;).</source>
        <translation>I file sono frammenti di più di un file originale («%1» e «%2»).</translation>
    </message>
    <message>
        <source>Chunk %1 is given twice.</source>
        <translation>Il frammento %1 è indicato due volte.</translation>
    </message>
    <message>
        <source>%1 names no chunk files.</source>
        <translation>%1 non nomina alcun file di frammento.</translation>
    </message>
    <message>
        <source>None of the chunks that %1 names is in %2.</source>
        <translation>Nessuno dei frammenti nominati da %1 si trova in %2.</translation>
    </message>
    <message>
        <source>, ... and %1 more</source>
        <translation>, … e altri %1</translation>
    </message>
    <message>
        <source>No part files were selected.</source>
        <translation>Non è stato selezionato alcun file di frammento.</translation>
    </message>
    <message>
        <source>These selected file(s) are not numbered chunks and don&apos;t belong to the set:</source>
        <translation>Questi file selezionati non sono frammenti numerati e non appartengono all&apos;insieme:</translation>
    </message>
    <message>
        <source>Remove them and try again.</source>
        <translation>Rimuovili e riprova.</translation>
    </message>
    <message>
        <source>The selected chunks belong to more than one original file:</source>
        <translation>I frammenti selezionati appartengono a più di un file originale:</translation>
    </message>
    <message>
        <source>Combine one set at a time.</source>
        <translation>Unisci un solo insieme alla volta.</translation>
    </message>
    <message>
        <source>Duplicate chunk number %1 was selected:</source>
        <translation>Il frammento numero %1 è stato selezionato due volte:</translation>
    </message>
    <message>
        <source>The chunk sequence must start at .001, but the lowest chunk found is %1.</source>
        <translation>La sequenza dei frammenti deve iniziare da .001, ma il frammento più basso trovato è %1.</translation>
    </message>
    <message>
        <source>The first part (.001) is missing.</source>
        <translation>Manca il primo frammento (.001).</translation>
    </message>
    <message>
        <source>The chunk set is incomplete. Expected .001 through %1 (%2 parts) but these are missing:</source>
        <translation>L&apos;insieme dei frammenti è incompleto. Attesi da .001 a %1 (%2 frammenti), ma mancano questi:</translation>
    </message>
</context>
<context>
    <name>ChunkSizes</name>
    <message>
        <source>Enter a valid chunk size.</source>
        <translation>Inserisci una dimensione dei frammenti valida.</translation>
    </message>
    <message>
        <source>Enter a valid number of chunks.</source>
        <translation>Inserisci un numero di frammenti valido.</translation>
    </message>
    <message>
        <source>FAT32 drive (largest file 4 GB)</source>
        <translation>Unità FAT32 (file massimo 4 GB)</translation>
    </message>
    <message>
        <source>E-mail attachment (25 MB limit)</source>
        <translation>Allegato e-mail (limite 25 MB)</translation>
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
        <translation>Scegli un file di origine per vedere i frammenti creati da una divisione.</translation>
    </message>
    <message>
        <source>The source file does not exist.</source>
        <translation>Il file di origine non esiste.</translation>
    </message>
    <message>
        <source>Source %1: 1 chunk(s) of %2.</source>
        <translation>Origine %1: 1 frammento da %2.</translation>
    </message>
    <message>
        <source>Names go past .999.</source>
        <translation>I nomi vanno oltre .999.</translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2.</source>
        <translation>
            <numerusform>Origine %1: %n frammento da %2.</numerusform>
            <numerusform>Origine %1: %n frammenti da %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2, the last %3.</source>
        <translation>
            <numerusform>Origine %1: %n frammento da %2, l&apos;ultimo da %3.</numerusform>
            <numerusform>Origine %1: %n frammenti da %2, l&apos;ultimo da %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>Output file must differ from the parts.</source>
        <translation>Il file di destinazione deve essere diverso dai frammenti.</translation>
    </message>
    <message>
        <source>The output must differ from the checksum list %1, which is read to check the parts. Choose another output file name.</source>
        <translation>La destinazione deve essere diversa dall&apos;elenco dei checksum %1, che viene letto per controllare i frammenti. Scegli un altro nome per il file di destinazione.</translation>
    </message>
    <message>
        <source>Verified: the output matches %1.</source>
        <translation>Verificato: il file di destinazione corrisponde a %1.</translation>
    </message>
    <message>
        <source>%1 is %2 where the parts before it are %3: it may be cut short.</source>
        <translation>%1 occupa %2, mentre i frammenti precedenti occupano %3: potrebbe essere troncato.</translation>
    </message>
    <message>
        <source>Not verified: there is no checksum list beside the parts, so the joined file could not be checked.</source>
        <translation>Non verificato: accanto ai frammenti non c&apos;è alcun elenco dei checksum, quindi non è stato possibile controllare il file unito.</translation>
    </message>
    <message>
        <source>Not verified: %1 names neither these parts nor their original file, so the joined file could not be checked.</source>
        <translation>Non verificato: %1 non nomina né questi frammenti né il loro file originale, quindi non è stato possibile controllare il file unito.</translation>
    </message>
    <message>
        <source>The last part is as large as the others: chunks after it, if there were any, would not be noticed.</source>
        <translation>L&apos;ultimo frammento è grande quanto gli altri: eventuali frammenti successivi passerebbero inosservati.</translation>
    </message>
    <message>
        <source>These chunks are missing: %1.</source>
        <translation>Mancano questi frammenti: %1.</translation>
    </message>
    <message>
        <source>Recovery files beside the parts may rebuild the missing or damaged chunks. Repair the chunks, then combine them?</source>
        <translation>I file di recupero accanto ai frammenti potrebbero ricostruire i frammenti mancanti o danneggiati. Riparare i frammenti e poi unirli?</translation>
    </message>
    <message>
        <source>Choose an output file name.</source>
        <translation>Scegli un nome per il file di destinazione.</translation>
    </message>
    <message>
        <source>Invalid chunk set.</source>
        <translation>Insieme di frammenti non valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: an output of that name would store nothing. Choose another output file name.</source>
        <translation>«%1» è un nome di dispositivo in Windows: un file di destinazione con questo nome non salverebbe nulla. Scegli un altro nome per il file di destinazione.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists. Overwrite?</source>
        <translation>«%1» esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Combining...</source>
        <translation>Unione in corso…</translation>
    </message>
    <message>
        <source>Note: %1 names neither these parts nor their original file; it is not used.</source>
        <translation>Nota: %1 non nomina né questi frammenti né il loro file originale; non viene usato.</translation>
    </message>
    <message>
        <source>Checking against %1.</source>
        <translation>Controllo rispetto a %1.</translation>
    </message>
    <message>
        <source>Note: %1 names the original file &apos;%2&apos;; the output is named &apos;%3&apos;.</source>
        <translation>Nota: %1 nomina il file originale «%2»; il file di destinazione si chiama «%3».</translation>
    </message>
    <message>
        <source>Combine aborted by user.</source>
        <translation>Unione interrotta dall&apos;utente.</translation>
    </message>
    <message>
        <source>Appended %1  (%2)</source>
        <translation>Aggiunto %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. Partial output at %1.</source>
        <translation>Interrotto. Destinazione parziale in %1.</translation>
    </message>
    <message>
        <source>Done. %1 written to %2.</source>
        <translation>Fatto. %1 scritti in %2.</translation>
    </message>
    <message>
        <source>Combine complete. Output md5=%1  (%2)</source>
        <translation>Unione completata. md5 della destinazione=%1  (%2)</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;: the existing file is as it was.</source>
        <translation>Nulla è stato scritto con il nome «%1»: il file esistente è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;.</source>
        <translation>Nulla è stato scritto con il nome «%1».</translation>
    </message>
    <message>
        <source>Join anyway?</source>
        <translation>Unire comunque?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>«%1» richiede %2, su %4 ci sono %3 liberi.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files: they give it %2 bytes, %3 were read.</source>
        <translation>%1 non corrisponde ai file di recupero: indicano %2 byte, ne sono stati letti %3.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files (listed md5=%2, read md5=%3).</source>
        <translation>%1 non corrisponde ai file di recupero (md5 indicato=%2, md5 letto=%3).</translation>
    </message>
    <message>
        <source>%1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>%1 non corrisponde all&apos;elenco dei checksum %2 (%3 nell&apos;elenco=%4, %3 letto=%5).</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2: it gives %3 bytes, %4 were written.</source>
        <translation>Il file unito %1 non corrisponde all&apos;elenco dei checksum %2: indica %3 byte, ne sono stati scritti %4.</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>Il file unito %1 non corrisponde all&apos;elenco dei checksum %2 (%3 nell&apos;elenco=%4, %3 letto=%5).</translation>
    </message>
    <message>
        <source>Checking against the recovery files.</source>
        <translation>Controllo rispetto ai file di recupero.</translation>
    </message>
    <message>
        <source>Done, not verified: no checksums beside the parts. %1 written to %2.</source>
        <translation>Fatto, non verificato: nessun checksum accanto ai frammenti. %1 scritti in %2.</translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match the recovery files.</source>
        <translation>
            <numerusform>Verificato: il %n frammento corrisponde ai file di recupero.</numerusform>
            <numerusform>Verificato: tutti i %n frammenti corrispondono ai file di recupero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) and the output match %1.</source>
        <translation>
            <numerusform>Verificato: il %n frammento e il file di destinazione corrispondono a %1.</numerusform>
            <numerusform>Verificato: tutti i %n frammenti e il file di destinazione corrispondono a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match %1; it has no line for the output.</source>
        <translation>
            <numerusform>Verificato: il %n frammento corrisponde a %1; l&apos;elenco non ha una riga per il file di destinazione.</numerusform>
            <numerusform>Verificato: tutti i %n frammenti corrispondono a %1; l&apos;elenco non ha una riga per il file di destinazione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combining %n part(s) into &apos;%1&apos; (order by numeric extension).</source>
        <translation>
            <numerusform>Unione di %n frammento in «%1» (in ordine di estensione numerica).</numerusform>
            <numerusform>Unione di %n frammenti in «%1» (in ordine di estensione numerica).</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying every part before the first byte goes out.</source>
        <translation>Verifica di ogni frammento prima che esca il primo byte.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to %1.</source>
        <translation>Interrotto. Nulla è stato scritto in %1.</translation>
    </message>
    <message>
        <source>Checking the %1 that %2 holds.</source>
        <translation>Controllo dei %1 contenuti in %2.</translation>
    </message>
    <message>
        <source>%1 does not match from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 non corrisponde a partire da %2: gli ultimi %3 vengono tagliati e uniti di nuovo.</translation>
    </message>
    <message>
        <source>%1 ends inside a part from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 finisce a metà di un frammento a partire da %2: gli ultimi %3 vengono tagliati e uniti di nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming after %n part(s) (%1) that match.</source>
        <translation>
            <numerusform>Ripresa dopo %n frammento (%1) che corrisponde.</numerusform>
            <numerusform>Ripresa dopo %n frammenti (%1) che corrispondono.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)</source>
        <translation>Mantenuto %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. %1 sent to %2.</source>
        <translation>Interrotto. %1 inviati a %2.</translation>
    </message>
    <message>
        <source>%1 bytes of the joined file were already sent to %2: what it got is incomplete.</source>
        <translation>%1 byte del file unito sono già stati inviati a %2: ciò che ha ricevuto è incompleto.</translation>
    </message>
    <message>
        <source>Nothing was sent to %1.</source>
        <translation>Nulla è stato inviato a %1.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>MD5: %1 code, up to %2 streams side by side; %3 for one</source>
        <translation>MD5: codice %1, fino a %2 flussi in parallelo; %3 per uno solo</translation>
    </message>
    <message>
        <source>GF(2^16): %1</source>
        <translation>GF(2^16): %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Thread: %1</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;: %2</source>
        <translation>Impossibile eliminare il file «%1»: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the name is reserved for a device by Windows</source>
        <translation>Windows riserva il nome a un dispositivo</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>un altro programma lo ha aperto in scrittura</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was read.</source>
        <translation>Il file «%1» è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>Unable to list folder &quot;%1&quot;: %2</source>
        <translation>Impossibile elencare la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>the system took none of the bytes</source>
        <translation>il sistema non ha accettato nessuno dei byte</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The name of &apos;%1&apos; in %2 is not valid UTF-8: it cannot be represented as text, so Quillmere cannot reach it by that name. Rename it and try again.</source>
        <translation>Il nome di «%1» in %2 non è UTF-8 valido: non può essere rappresentato come testo, quindi Quillmere non può raggiungerlo con quel nome. Rinominalo e riprova.</translation>
    </message>
</context>
<context>
    <name>FolderParts</name>
    <message>
        <source>Skipped %1: %2.</source>
        <translation>%1 saltato: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <source>a pipe, not a regular file</source>
        <translation>una pipe, non un file normale</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, non un file normale</translation>
    </message>
    <message>
        <source>a link to a file that does not exist</source>
        <translation>un collegamento a un file che non esiste</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>il suo nome non è UTF-8 valido</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) not named like chunks, such as %1.</source>
        <translation>
            <numerusform>Escluso il file non nominato come frammento (%n), ad esempio %1.</numerusform>
            <numerusform>Esclusi i file non nominati come frammenti (%n), ad esempio %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n chunk(s) of the set of %1 from %2</source>
        <translation>
            <numerusform>Frammento dell&apos;insieme di %1 aggiunto da %2: %n</numerusform>
            <numerusform>Frammenti dell&apos;insieme di %1 aggiunti da %2: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Jobs</name>
    <message>
        <source>Add the part files or a folder first.</source>
        <translation>Aggiungi prima i file dei frammenti o una cartella.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERRORE: %1</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Errore.</translation>
    </message>
    <message>
        <source>Write anyway?</source>
        <translation>Scrivere comunque?</translation>
    </message>
    <message>
        <source>Chunks of %1 do not fit on %2: a FAT32 drive stores no file of 4 GiB or more. Choose 4095 MB (fat32) or less.</source>
        <translation>I frammenti da %1 non possono stare su %2: un&apos;unità FAT32 non accetta file di 4 GiB o più. Scegli 4095 MB (fat32) o meno.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 left</source>
        <translation>ancora %1</translation>
    </message>
</context>
<context>
    <name>Protect</name>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Il file di recupero «%1» avrebbe %2 caratteri, e i nomi di file possono averne al massimo %3.</translation>
    </message>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Il file di recupero «%1» avrebbe %2 byte, e i nomi di file possono averne al massimo %3.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>Recovery files for the chunks of %1 exist in %2: %3.</source>
        <translation>In %2 esistono già file di recupero per i frammenti di %1: %3.</translation>
    </message>
    <message>
        <source>The recovery data for %1 needs %2, %3 is free on %4.</source>
        <translation>I dati di recupero per %1 richiedono %2, su %4 ci sono %3 liberi.</translation>
    </message>
    <message numerus="yes">
        <source>Writing recovery data for the %n chunk(s) of %1.</source>
        <translation>
            <numerusform>Scrittura dei dati di recupero per il %n frammento di %1.</numerusform>
            <numerusform>Scrittura dei dati di recupero per i %n frammenti di %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding recovery data aborted by user; nothing was written.</source>
        <translation>Aggiunta dei dati di recupero interrotta dall&apos;utente; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written.</source>
        <translation>Interrotto. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Done. Recovery data written.</source>
        <translation>Fatto. Dati di recupero scritti.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n earlier recovery file(s) of these chunks.</source>
        <translation>
            <numerusform>Rimosso %n file di recupero precedente di questi frammenti.</numerusform>
            <numerusform>Rimossi %n file di recupero precedenti di questi frammenti.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chunks do not match %1; no recovery data was written.</source>
        <translation>I frammenti non corrispondono a %1; non è stato scritto alcun dato di recupero.</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Sostituirli?</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Writing recovery data...</source>
        <translation>Scrittura dei dati di recupero…</translation>
    </message>
    <message>
        <source>Removed the recovery files of an earlier split of %1; they would not match the new chunks.</source>
        <translation>Rimossi i file di recupero di una divisione precedente di %1; non corrisponderebbero ai nuovi frammenti.</translation>
    </message>
    <message>
        <source>The chunk &quot;%1&quot; changed after it was written.</source>
        <translation>Il frammento «%1» è cambiato dopo essere stato scritto.</translation>
    </message>
    <message>
        <source>Recovery data cannot name the file &quot;%1&quot;.</source>
        <translation>I dati di recupero non possono nominare il file «%1».</translation>
    </message>
    <message>
        <source>Recovery data cannot protect two identical files named &quot;%1&quot;.</source>
        <translation>I dati di recupero non possono proteggere due file identici di nome «%1».</translation>
    </message>
    <message>
        <source>Recovery data cannot cover these chunks: they would be cut into %1 pieces, more than the %2 the format allows.</source>
        <translation>I dati di recupero non possono coprire questi frammenti: verrebbero tagliati in %1 pezzi, più dei %2 consentiti dal formato.</translation>
    </message>
    <message>
        <source>The data of &quot;%1&quot; differs from its first 16 KiB read before.</source>
        <translation>I dati di «%1» differiscono dai primi 16 KiB letti in precedenza.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>Recovery data needs at least one chunk.</source>
        <translation>I dati di recupero richiedono almeno un frammento.</translation>
    </message>
    <message>
        <source>Recovery data can protect at most %1 chunks; this split has %2.</source>
        <translation>I dati di recupero possono proteggere al massimo %1 frammenti; questa divisione ne ha %2.</translation>
    </message>
    <message>
        <source>The number of chunks that recovery data can rebuild must be at least 1.</source>
        <translation>Il numero di frammenti che i dati di recupero possono ricostruire deve essere almeno 1.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunk.</source>
        <translation>I dati di recupero non possono ricostruire %1 frammenti di una divisione in %2 frammento.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunks.</source>
        <translation>I dati di recupero non possono ricostruire %1 frammenti di una divisione in %2 frammenti.</translation>
    </message>
    <message>
        <source>Recovery data can rebuild at most %1 chunks.</source>
        <translation>I dati di recupero possono ricostruire al massimo %1 frammenti.</translation>
    </message>
    <message>
        <source>Recovery data cannot protect chunks that are all empty.</source>
        <translation>I dati di recupero non possono proteggere frammenti tutti vuoti.</translation>
    </message>
    <message>
        <source>%1 chunk&apos;s worth</source>
        <translation>l&apos;equivalente di %1 frammento</translation>
    </message>
    <message>
        <source>%1 chunks&apos; worth</source>
        <translation>l&apos;equivalente di %1 frammenti</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; changed while it was read.</source>
        <translation>Il file di recupero «%1» è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>The rebuilt file &quot;%1&quot; does not match the recovery data: the files changed while they were repaired. Nothing was changed.</source>
        <translation>Il file ricostruito «%1» non corrisponde ai dati di recupero: i file sono cambiati durante la riparazione. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Too much damage to repair at once: %1 of data to rebuild, more than the %2 one repair can solve. Nothing was changed.</source>
        <translation>Troppi danni da riparare in una volta: %1 di dati da ricostruire, mentre una riparazione può risolverne al massimo %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunk. Nothing was changed.</source>
        <translation>Questi file di recupero non possono riparare questi danni: nessuna combinazione dei loro dati di recupero ricostruisce %1 frammento mancante o danneggiato. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunks. Nothing was changed.</source>
        <translation>Questi file di recupero non possono riparare questi danni: nessuna combinazione dei loro dati di recupero ricostruisce i %1 frammenti mancanti o danneggiati. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunk is missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Troppi danni da riparare: %1 frammento è mancante o danneggiato, con %2 di dati da ricostruire, ma i dati di recupero possono ricostruirne solo %3. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunks are missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Troppi danni da riparare: %1 frammenti sono mancanti o danneggiati, con %2 di dati da ricostruire, ma i dati di recupero possono ricostruirne solo %3. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of their set (its main packet is damaged or missing).</source>
        <translation>Ai file di recupero manca la descrizione del loro insieme (il pacchetto principale è danneggiato o mancante).</translation>
    </message>
    <message>
        <source>The recovery files describe more files than the format allows.</source>
        <translation>I file di recupero descrivono più file di quanti ne consenta il formato.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of a file they protect (its packets are damaged or missing).</source>
        <translation>Ai file di recupero manca la descrizione di un file che proteggono (i suoi pacchetti sono danneggiati o mancanti).</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot;, which is not a plain file name in their folder.</source>
        <translation>I file di recupero nominano «%1», che non è un semplice nome di file nella loro cartella.</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot; twice.</source>
        <translation>I file di recupero nominano «%1» due volte.</translation>
    </message>
    <message>
        <source>The recovery files describe &quot;%1&quot; inconsistently.</source>
        <translation>I file di recupero descrivono «%1» in modo incoerente.</translation>
    </message>
    <message>
        <source>The recovery files describe more data than the format allows.</source>
        <translation>I file di recupero descrivono più dati di quanti ne consenta il formato.</translation>
    </message>
    <message>
        <source>No recovery data was found in these files.</source>
        <translation>In questi file non sono stati trovati dati di recupero.</translation>
    </message>
    <message>
        <source>The recovery files are damaged: their slices of %1 bytes are larger than any file they describe.</source>
        <translation>I file di recupero sono danneggiati: i loro blocchi di %1 byte sono più grandi di qualsiasi file che descrivono.</translation>
    </message>
    <message numerus="yes">
        <source>The recovery data can rebuild the %n missing or damaged chunk(s).</source>
        <translation>
            <numerusform>I dati di recupero possono ricostruire il %n frammento mancante o danneggiato.</numerusform>
            <numerusform>I dati di recupero possono ricostruire i %n frammenti mancanti o danneggiati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recovery data for any %n lost or damaged chunk(s) written to %1 (%2).</source>
        <translation>
            <numerusform>Dati di recupero scritti in %1 (%2): possono ricostruire %n frammento qualsiasi, perso o danneggiato.</numerusform>
            <numerusform>Dati di recupero scritti in %1 (%2): possono ricostruire %n frammenti qualsiasi, persi o danneggiati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repair</name>
    <message>
        <source>There are no recovery files for the chunks of %1 beside them in %2.</source>
        <translation>Non ci sono file di recupero per i frammenti di %1 accanto a essi in %2.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controllo in corso…</translation>
    </message>
    <message>
        <source>Done. Nothing to repair.</source>
        <translation>Fatto. Niente da riparare.</translation>
    </message>
    <message>
        <source>Repairing...</source>
        <translation>Riparazione in corso…</translation>
    </message>
    <message>
        <source>The rebuilt %1 does not match the checksum list (listed md5=%2, read md5=%3).</source>
        <translation>Il frammento ricostruito %1 non corrisponde all&apos;elenco dei checksum (md5 nell&apos;elenco=%2, md5 letto=%3).</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2</source>
        <translation>Ricostruito %1  md5=%2</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2 (matches the checksum list)</source>
        <translation>Ricostruito %1  md5=%2 (corrisponde all&apos;elenco dei checksum)</translation>
    </message>
    <message>
        <source>Repair aborted by user; nothing was changed.</source>
        <translation>Riparazione interrotta dall&apos;utente; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was changed.</source>
        <translation>Interrotto. Non è stato modificato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>Checking the %n chunk(s) of %1 against their recovery data.</source>
        <translation>
            <numerusform>Controllo del %n frammento di %1 rispetto ai suoi dati di recupero.</numerusform>
            <numerusform>Controllo dei %n frammenti di %1 rispetto ai loro dati di recupero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n chunk(s) are intact; nothing to repair.</source>
        <translation>
            <numerusform>Il %n frammento è integro; non c&apos;è niente da riparare.</numerusform>
            <numerusform>Tutti i %n frammenti sono integri; non c&apos;è niente da riparare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) rebuilt.</source>
        <translation>
            <numerusform>Fatto. Frammento ricostruito: %n.</numerusform>
            <numerusform>Fatto. Frammenti ricostruiti: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be replaced (%2): the rebuilt chunk is beside it as %3.</source>
        <translation>Impossibile sostituire %1 (%2): il frammento ricostruito è accanto come %3.</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>Resume the stopped combine from %1?</source>
        <translation>Riprendere l&apos;unione interrotta da %1?</translation>
    </message>
    <message>
        <source>Resume the stopped split from %1?</source>
        <translation>Riprendere la divisione interrotta da %1?</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Ricomincia</translation>
    </message>
</context>
<context>
    <name>SetChecksums</name>
    <message>
        <source>the recovery files</source>
        <translation>i file di recupero</translation>
    </message>
</context>
<context>
    <name>SizeArgument</name>
    <message>
        <source>invalid chunk size &apos;%1&apos;: %2</source>
        <translation>dimensione dei frammenti «%1» non valida: %2</translation>
    </message>
    <message>
        <source>give bytes, or a number with K, M or G (1024-based), or fat32</source>
        <translation>indica dei byte, oppure un numero con K, M o G (base 1024), oppure fat32</translation>
    </message>
    <message>
        <source>bytes come whole; give a unit for a fraction</source>
        <translation>i byte sono interi; indica un&apos;unità per una frazione</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>a chunk holds at least 1 byte</source>
        <translation>un frammento contiene almeno 1 byte</translation>
    </message>
    <message>
        <source>invalid number of chunks &apos;%1&apos;: give a whole number of at least 1</source>
        <translation>numero di frammenti «%1» non valido: indica un numero intero di almeno 1</translation>
    </message>
    <message>
        <source>write decimals with a point, as in %1</source>
        <translation>scrivere i decimali con il punto, come in %1</translation>
    </message>
</context>
<context>
    <name>Split</name>
    <message>
        <source>Note: could not look for older chunks: %1</source>
        <translation>Nota: impossibile cercare frammenti precedenti: %1</translation>
    </message>
    <message>
        <source>the chunk would overwrite the source file (it is a link to it).</source>
        <translation>il frammento sovrascriverebbe il file di origine (è un collegamento a esso).</translation>
    </message>
    <message>
        <source>Please choose a valid source file.</source>
        <translation>Scegli un file di origine valido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: chunks of that name would store nothing. Choose another chunk name.</source>
        <translation>«%1» è un nome di dispositivo in Windows: frammenti con questo nome non salverebbero nulla. Scegli un altro nome per i frammenti.</translation>
    </message>
    <message>
        <source>This will create %1 chunks, exceeding the 3-digit extension range (.999). Extensions above 999 will use 4+ digits. Continue?</source>
        <translation>Verranno creati %1 frammenti, oltre l&apos;intervallo delle estensioni a 3 cifre (.999). Le estensioni oltre 999 useranno 4 o più cifre. Continuare?</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Divisione in corso…</translation>
    </message>
    <message>
        <source>Split aborted by user.</source>
        <translation>Divisione interrotta dall&apos;utente.</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3</source>
        <translation>Creato %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Checksums written to %1 (source md5=%2)</source>
        <translation>Checksum scritti in %1 (md5 dell&apos;origine=%2)</translation>
    </message>
    <message>
        <source>Enter a chunk name.</source>
        <translation>Inserisci un nome per i frammenti.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name: &apos;.&apos; and &apos;..&apos; name folders.</source>
        <translation>Il nome dei frammenti «%1» deve essere un nome di file: «.» e «..» indicano cartelle.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;\&apos;, &apos;/&apos; or &apos;:&apos;.</source>
        <translation>Il nome dei frammenti «%1» deve essere un nome di file senza cartella: non può contenere «\», «/» o «:».</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;/&apos;.</source>
        <translation>Il nome dei frammenti «%1» deve essere un nome di file senza cartella: non può contenere «/».</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Scegli un nome dei frammenti più corto: «%1» avrebbe %2 caratteri, e i nomi di file possono averne al massimo %3.</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Scegli un nome dei frammenti più corto: «%1» avrebbe %2 byte, e i nomi di file possono averne al massimo %3.</translation>
    </message>
    <message>
        <source>%1 chunk of %2 exists in %3.</source>
        <translation>In %3 esiste già %1 frammento di %2.</translation>
    </message>
    <message>
        <source>%1 chunks of %2 exist in %3.</source>
        <translation>In %3 esistono già %1 frammenti di %2.</translation>
    </message>
    <message>
        <source>Removed the earlier split&apos;s list %1.</source>
        <translation>Rimosso l&apos;elenco %1 della divisione precedente.</translation>
    </message>
    <message>
        <source>%1 is complete.</source>
        <translation>Il frammento %1 è completo.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete.</source>
        <translation>I frammenti da %1 a %2 sono completi.</translation>
    </message>
    <message>
        <source>%1 is incomplete and could not be removed: %2</source>
        <translation>Il frammento %1 è incompleto e non è stato possibile rimuoverlo: %2</translation>
    </message>
    <message>
        <source>No chunk is complete; the incomplete %1 was removed.</source>
        <translation>Nessun frammento è completo; il frammento incompleto %1 è stato rimosso.</translation>
    </message>
    <message>
        <source>%1 is complete; the incomplete %2 was removed.</source>
        <translation>Il frammento %1 è completo; il frammento incompleto %2 è stato rimosso.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete; the incomplete %3 was removed.</source>
        <translation>I frammenti da %1 a %2 sono completi; il frammento incompleto %3 è stato rimosso.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Sostituirli?</translation>
    </message>
    <message>
        <source>The split of &apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>La divisione di «%1» richiede %2, su %4 ci sono %3 liberi.</translation>
    </message>
    <message numerus="yes">
        <source>Note: %n older chunk file(s) of %1 numbered above %2 remain in %3; they are not in the new list.</source>
        <translation>
            <numerusform>Nota: il file di frammento precedente di %1 numerato oltre %2 (%n) rimane in %3; non è nel nuovo elenco.</numerusform>
            <numerusform>Nota: file di frammento precedenti di %1 numerati oltre %2 (%n) rimangono in %3; non sono nel nuovo elenco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n chunk(s) of the earlier split numbered above %1.</source>
        <translation>
            <numerusform>Rimosso il frammento della divisione precedente numerato oltre %1: %n.</numerusform>
            <numerusform>Rimossi i frammenti della divisione precedente numerati oltre %1: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splitting &apos;%1&apos; (%2) into ~%n chunk(s) of %3 each.</source>
        <translation>
            <numerusform>Divisione di «%1» (%2) in ~%n frammento da %3.</numerusform>
            <numerusform>Divisione di «%1» (%2) in ~%n frammenti da %3 ciascuno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Interrotto. Frammento scritto in %1: %n.</numerusform>
            <numerusform>Interrotto. Frammenti scritti in %1: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Fatto. Frammento scritto in %1: %n.</numerusform>
            <numerusform>Fatto. Frammenti scritti in %1: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Split complete: %n chunk(s) in %1</source>
        <translation>
            <numerusform>Divisione completata: %n frammento in %1</numerusform>
            <numerusform>Divisione completata: %n frammenti in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>A split of standard input needs a chunk size; a count cannot be had before its end.</source>
        <translation>Una divisione dello standard input richiede una dimensione dei frammenti; un numero non si può conoscere prima della fine.</translation>
    </message>
    <message>
        <source>Splitting %1 into chunks of %2 each.</source>
        <translation>Divisione di %1 in frammenti da %2 ciascuno.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming: %n chunk(s) of an unfinished split are checked against the source and kept where they match.</source>
        <translation>
            <numerusform>Ripresa: %n frammento di una divisione incompiuta viene confrontato con l&apos;origine e mantenuto se corrisponde.</numerusform>
            <numerusform>Ripresa: %n frammenti di una divisione incompiuta vengono confrontati con l&apos;origine e mantenuti se corrispondono.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)  md5=%3</source>
        <translation>Mantenuto %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3; the chunk there did not match the source.</source>
        <translation>Creato %1  (%2)  md5=%3; il frammento presente non corrispondeva all&apos;origine.</translation>
    </message>
    <message>
        <source>%1 changed after it was written.</source>
        <translation>%1 è cambiato dopo essere stato scritto.</translation>
    </message>
    <message>
        <source>%1 is written; the recovery data is not.</source>
        <translation>%1 è stato scritto; i dati di recupero no.</translation>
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
        <translation>scritto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ERRATO</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>MANCANTE</translation>
    </message>
    <message>
        <source>NOT LISTED</source>
        <translation>NON ELENCATO</translation>
    </message>
    <message>
        <source>REPAIRED</source>
        <translation>RIPARATO</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>non verificato</translation>
    </message>
    <message>
        <source>(listed %1=%2, read %1=%3)</source>
        <translation>(%1 nell&apos;elenco=%2, %1 letto=%3)</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>There are no recovery files to rebuild the missing or damaged chunks.</source>
        <translation>Non ci sono file di recupero per ricostruire i frammenti mancanti o danneggiati.</translation>
    </message>
    <message>
        <source>The recovery data could not be checked: %1</source>
        <translation>Non è stato possibile controllare i dati di recupero: %1</translation>
    </message>
    <message>
        <source>There is no checksum list beside the parts to verify them against.</source>
        <translation>Accanto ai frammenti non c&apos;è alcun elenco dei checksum con cui verificarli.</translation>
    </message>
    <message>
        <source>The recovery files name no chunks of %1.</source>
        <translation>I file di recupero non nominano alcun frammento di %1.</translation>
    </message>
    <message>
        <source>The checksum list %1 names no chunks of %2.</source>
        <translation>L&apos;elenco dei checksum %1 non nomina alcun frammento di %2.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against the recovery files.</source>
        <translation>Verifica dei frammenti di %1 rispetto ai file di recupero.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against %2.</source>
        <translation>Verifica dei frammenti di %1 rispetto a %2.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>Verify aborted by user.</source>
        <translation>Verifica interrotta dall&apos;utente.</translation>
    </message>
    <message>
        <source>Stopped. %1.</source>
        <translation>Interrotto. %1.</translation>
    </message>
    <message>
        <source>Verify found problems: %1.</source>
        <translation>La verifica ha trovato problemi: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in the recovery files.</source>
        <translation>
            <numerusform>Verifica completata: %1 su %n frammento elencato nei file di recupero.</numerusform>
            <numerusform>Verifica completata: %1 su %n frammenti elencati nei file di recupero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in %2.</source>
        <translation>
            <numerusform>Verifica completata: %1 su %n frammento elencato in %2.</numerusform>
            <numerusform>Verifica completata: %1 su %n frammenti elencati in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match the recovery files.</source>
        <translation>
            <numerusform>Fatto. Il %n frammento corrisponde ai file di recupero.</numerusform>
            <numerusform>Fatto. Tutti i %n frammenti corrispondono ai file di recupero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match %1.</source>
        <translation>
            <numerusform>Fatto. Il %n frammento corrisponde a %1.</numerusform>
            <numerusform>Fatto. Tutti i %n frammenti corrispondono a %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
