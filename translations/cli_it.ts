<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Checks that the parts are one complete chunk set, joins them in the order of their numbers and verifies the parts and the result against the checksum list beside them, where there is one.</source>
        <translation>Controlla che i frammenti formino un insieme completo, li unisce nell&apos;ordine dei loro numeri e verifica i frammenti e il risultato rispetto all&apos;elenco dei checksum accanto a essi, se c&apos;è.</translation>
    </message>
    <message>
        <source>The chunk files, in any order; or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>I file dei frammenti, in qualsiasi ordine; oppure una cartella: i suoi file, come li elenca «Aggiungi cartella» nella finestra.</translation>
    </message>
    <message>
        <source>Where chunks are missing or damaged and recovery files beside them can rebuild them, repair them first.</source>
        <translation>Se mancano frammenti o sono danneggiati e i file di recupero accanto a essi possono ricostruirli, li ripara prima.</translation>
    </message>
    <message>
        <source>no parts to combine</source>
        <translation>nessun frammento da unire</translation>
    </message>
    <message>
        <source>Skipped %1: a checksum list is no part; the combine finds it beside the parts.</source>
        <translation>%1 saltato: un elenco dei checksum non è un frammento; l&apos;unione lo trova accanto ai frammenti.</translation>
    </message>
    <message>
        <source>no parts to combine, only checksum lists</source>
        <translation>nessun frammento da unire, solo elenchi dei checksum</translation>
    </message>
    <message>
        <source>Recovery files beside the parts can rebuild the missing or damaged chunks: add --repair to rebuild them, then combine.</source>
        <translation>I file di recupero accanto ai frammenti possono ricostruire i frammenti mancanti o danneggiati: aggiungi --repair per ricostruirli e poi unirli.</translation>
    </message>
    <message>
        <source>%1 exists; add --force to overwrite it</source>
        <translation>%1 esiste già; aggiungi --force per sovrascriverlo</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: file o cartella inesistente</translation>
    </message>
    <message>
        <source>%1: no part files in this folder</source>
        <translation>%1: nessun file di frammento in questa cartella</translation>
    </message>
    <message>
        <source>%1 is a folder: give one folder or the part files</source>
        <translation>%1 è una cartella: indica una sola cartella oppure i file dei frammenti</translation>
    </message>
    <message>
        <source>Rebuilds missing or damaged chunks in place from the recovery files (PAR2) beside them and checks them against the checksum list. Changes nothing when the damage is more than the recovery data can rebuild.</source>
        <translation>Ricostruisce sul posto i frammenti mancanti o danneggiati a partire dai file di recupero (PAR2) accanto a essi e li controlla rispetto all&apos;elenco dei checksum. Non modifica nulla se i danni superano ciò che i dati di recupero possono ricostruire.</translation>
    </message>
    <message>
        <source>Chunk files of one original file, or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>File dei frammenti di un solo file originale, oppure una cartella: i suoi file, come li elenca «Aggiungi cartella» nella finestra.</translation>
    </message>
    <message>
        <source>nothing to repair</source>
        <translation>niente da riparare</translation>
    </message>
    <message>
        <source>Cuts FILE into NAME.001, NAME.002, ... with the MD5 of every chunk and writes the checksum list NAME-parts.md5 beside the chunks; NAME is the file name of FILE unless --name gives another.</source>
        <translation>Taglia FILE in NAME.001, NAME.002, … con l&apos;MD5 di ogni frammento e scrive l&apos;elenco dei checksum NAME-parts.md5 accanto ai frammenti; NAME è il nome del file FILE, a meno che --name ne indichi un altro.</translation>
    </message>
    <message>
        <source>Chunk size: bytes, or a number with K, M or G (1024-based) such as 100M, 1.5G or 700MB, or fat32 (4095 MB, the largest a FAT32 drive takes). Default: 10 MB, as in the window.</source>
        <translation>Dimensione dei frammenti: byte, oppure un numero con K, M o G (base 1024) come 100M, 1.5G o 700MB, oppure fat32 (4095 MB, il massimo che accetta un&apos;unità FAT32). Predefinito: 10 MB, come nella finestra.</translation>
    </message>
    <message>
        <source>Number of chunks, instead of a size.</source>
        <translation>Numero di frammenti, al posto di una dimensione.</translation>
    </message>
    <message>
        <source>Name the chunks NAME.001, NAME.002, ..., the list NAME-parts.md5 and the recovery files after NAME, a file name without a folder. Default: the file name of FILE.</source>
        <translation>Nomina i frammenti NAME.001, NAME.002, …, l&apos;elenco NAME-parts.md5 e i file di recupero secondo NAME, un nome di file senza cartella. Predefinito: il nome del file FILE.</translation>
    </message>
    <message>
        <source>Also write recovery files (PAR2) from which any N lost or damaged chunks can be rebuilt. Default: 0, none.</source>
        <translation>Scrive anche file di recupero (PAR2) da cui ricostruire N frammenti qualsiasi persi o danneggiati. Predefinito: 0, nessuno.</translation>
    </message>
    <message>
        <source>no FILE to split</source>
        <translation>nessun FILE da dividere</translation>
    </message>
    <message>
        <source>one FILE at a time</source>
        <translation>un solo FILE alla volta</translation>
    </message>
    <message>
        <source>--recovery takes a whole number of chunks</source>
        <translation>--recovery accetta un numero intero di frammenti</translation>
    </message>
    <message>
        <source>Add --force to join it anyway.</source>
        <translation>Aggiungi --force per unirlo comunque.</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>Mostra solo gli errori.</translation>
    </message>
    <message>
        <source>Print one md5sum line (&quot;&lt;md5&gt;  &lt;name&gt;&quot;) per chunk or part instead of the log.</source>
        <translation>Mostra una riga di md5sum («&lt;md5&gt;  &lt;name&gt;») per frammento al posto del registro.</translation>
    </message>
    <message>
        <source>Try &apos;quillmere %1 --help&apos;.</source>
        <translation>Prova «quillmere %1 --help».</translation>
    </message>
    <message>
        <source>Usage: quillmere %1 [options] %2</source>
        <translation>Uso: quillmere %1 [opzioni] %2</translation>
    </message>
    <message>
        <source>Chunk files (checked against the list beside them, or against a list given with them); one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list (*.md5): the chunks it names, beside it.</source>
        <translation>File dei frammenti (controllati rispetto all&apos;elenco accanto a essi, o a un elenco indicato insieme a loro); una cartella: i suoi file, come li elenca «Aggiungi cartella» nella finestra; oppure un elenco dei checksum (*.md5): i frammenti che nomina, accanto a esso.</translation>
    </message>
    <message>
        <source>nothing to verify</source>
        <translation>niente da verificare</translation>
    </message>
    <message>
        <source>more than one checksum list: give one</source>
        <translation>più di un elenco dei checksum: indicane uno</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks and combines them back.</source>
        <translation>Divide un file grande in frammenti numerati e li riunisce.</translation>
    </message>
    <message>
        <source>Commands for scripts, without a window (see quillmere COMMAND --help):</source>
        <translation>Comandi per gli script, senza finestra (vedi «quillmere COMMAND --help»):</translation>
    </message>
    <message>
        <source>Open the window in this mode: split (the one FILE is the source), combine (the files are the parts, each chunk with its whole set) or verify (as combine, then Verify starts at once).</source>
        <translation>Apre la finestra in questa modalità: split (l&apos;unico FILE è l&apos;origine), combine (i file sono i frammenti, ognuno con il suo insieme completo) o verify (come combine, poi «Verifica» parte subito).</translation>
    </message>
    <message>
        <source>One file opens as the source of a split; chunk files (each with its whole set), folders and several files open as the parts of a combine; a checksum list (*.md5) or recovery file (*.par2) opens the set it names and verifies it at once.</source>
        <translation>Un solo file si apre come origine di una divisione; file di frammenti (ognuno con il suo insieme completo), cartelle e più file si aprono come frammenti di un&apos;unione; un elenco dei checksum (*.md5) o un file di recupero (*.par2) apre l&apos;insieme che nomina e lo verifica subito.</translation>
    </message>
    <message>
        <source>--mode takes split, combine or verify, not &apos;%1&apos;.</source>
        <translation>--mode accetta split, combine o verify, non «%1».</translation>
    </message>
    <message>
        <source>--mode split takes one file.</source>
        <translation>--mode split accetta un solo file.</translation>
    </message>
    <message>
        <source>Usage: quillmere [options] [FILE...]</source>
        <translation>Uso: quillmere [opzioni] [FILE...]</translation>
    </message>
    <message>
        <source>Overwrite an existing output, join parts whose sizes break the set&apos;s pattern, and write where the free space looks too small.</source>
        <translation>Sovrascrive un file di destinazione esistente, unisce anche frammenti la cui dimensione non segue lo schema dell&apos;insieme e scrive anche quando lo spazio libero sembra insufficiente.</translation>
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
        <translation>Codice di uscita:
  0    fatto, e verificato se c&apos;è un elenco dei checksum
  1    i dati sono errati: un insieme di frammenti non valido, una mancata
       corrispondenza, un frammento mancante o illeggibile
  2    il comando è errato: argomenti, una dimensione, un file di ingresso
       mancante, un file di destinazione d&apos;intralcio
  3    il sistema ha fallito: niente spazio, file system di sola lettura,
       permesso negato, cartella impossibile da creare, errore I/O in scrittura
  130  interrotto da Ctrl+C o SIGTERM
</translation>
    </message>
    <message>
        <source>Replace chunks of the same name in the folder, with their list and recovery files, and write where the free space looks too small.</source>
        <translation>Sostituisce i frammenti con lo stesso nome nella cartella, insieme al loro elenco e ai loro file di recupero, e scrive anche quando lo spazio libero sembra insufficiente.</translation>
    </message>
    <message>
        <source>Add --force to replace it.</source>
        <translation>Aggiungi --force per sostituirlo.</translation>
    </message>
    <message>
        <source>Add --force to replace them.</source>
        <translation>Aggiungi --force per sostituirli.</translation>
    </message>
    <message>
        <source>Add --force to write anyway.</source>
        <translation>Aggiungi --force per scrivere comunque.</translation>
    </message>
    <message>
        <source>Checks every chunk that is present against its checksum list, without writing anything: one line per chunk (OK, FAILED, MISSING or NOT LISTED, in English in every language, for scripts) and a summary. The exit status is 0 only when every listed chunk is there and matches.</source>
        <translation>Controlla ogni frammento presente rispetto al suo elenco dei checksum, senza scrivere nulla: una riga per frammento (OK, FAILED, MISSING o NOT LISTED, in inglese in ogni lingua, per gli script) e un riepilogo. Il codice di uscita è 0 solo se ogni frammento elencato è presente e corrisponde.</translation>
    </message>
    <message>
        <source>Writes recovery files (PAR2) beside a chunk set that already exists, as a split with --recovery writes them: NAME-recovery.par2 and its volumes. Where a checksum list lies beside the chunks, they are verified against it first and a mismatch writes nothing; without one, the chunks&apos; own MD5s describe them.</source>
        <translation>Scrive file di recupero (PAR2) accanto a un insieme di frammenti già esistente, come li scrive una divisione con --recovery: NAME-recovery.par2 e i suoi volumi. Se accanto ai frammenti c&apos;è un elenco dei checksum, vengono prima verificati rispetto a esso e una differenza non scrive nulla; senza elenco, li descrivono gli MD5 dei frammenti stessi.</translation>
    </message>
    <message>
        <source>The chunk files of one original file, a complete set; one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list: the chunks it names, beside it.</source>
        <translation>I file dei frammenti di un file originale, un insieme completo; una cartella: i suoi file, come li elenca «Aggiungi cartella» nella finestra; oppure un elenco dei checksum: i frammenti che nomina, accanto a esso.</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files can rebuild: 1 or more.</source>
        <translation>Quanti frammenti, persi o danneggiati in qualsiasi combinazione, possono ricostruire i file di recupero: 1 o più.</translation>
    </message>
    <message>
        <source>Replace recovery files that protect the chunks already, and write where the free space looks too small.</source>
        <translation>Sostituisce i file di recupero che proteggono già i frammenti, e scrive anche quando lo spazio libero sembra insufficiente.</translation>
    </message>
    <message>
        <source>--recovery N is needed, N a whole number of chunks, 1 or more</source>
        <translation>serve --recovery N, N un numero intero di frammenti, 1 o più</translation>
    </message>
    <message>
        <source>The joined file, or a folder to write it into; - for standard output, the log then on standard error. Default: the original file&apos;s name beside the first part, as the window suggests it.</source>
        <translation>Il file unito, oppure una cartella in cui scriverlo; - per lo standard output, con il registro allora sullo standard error. Predefinito: il nome del file originale accanto al primo frammento, come lo suggerisce la finestra.</translation>
    </message>
    <message>
        <source>Into standard output or a pipe, send the bytes as the parts are read instead of verifying every part first; a mismatch then ends the stream with an error.</source>
        <translation>Verso lo standard output o una pipe, invia i byte man mano che i frammenti vengono letti invece di verificare prima ogni frammento; una differenza termina allora il flusso con un errore.</translation>
    </message>
    <message>
        <source>Go on from OUTPUT.partial, which a stopped combine kept: the parts it holds are checked and kept, the rest is appended.</source>
        <translation>Riprende da OUTPUT.partial, conservato da un&apos;unione interrotta: i frammenti che contiene vengono controllati e mantenuti, il resto viene aggiunto.</translation>
    </message>
    <message>
        <source>--resume needs an output file; standard output cannot be resumed</source>
        <translation>--resume richiede un file di destinazione; lo standard output non può essere ripreso</translation>
    </message>
    <message>
        <source>Note: %1 holds what a stopped combine wrote; add --resume to go on from it.</source>
        <translation>Nota: %1 contiene ciò che ha scritto un&apos;unione interrotta; aggiungi --resume per riprendere da lì.</translation>
    </message>
    <message>
        <source>The file to split; - for standard input, with --name.</source>
        <translation>Il file da dividere; - per lo standard input, con --name.</translation>
    </message>
    <message>
        <source>Folder for the chunks and the list. Default: the folder of FILE, the current folder for standard input.</source>
        <translation>Cartella per i frammenti e l&apos;elenco. Predefinito: la cartella di FILE, la cartella corrente per lo standard input.</translation>
    </message>
    <message>
        <source>Go on from the complete chunks of an unfinished split of FILE at the same size: each is checked against FILE and kept where it matches.</source>
        <translation>Riprende dai frammenti completi di una divisione incompiuta di FILE con la stessa dimensione: ognuno viene confrontato con FILE e mantenuto se corrisponde.</translation>
    </message>
    <message>
        <source>a split of standard input (-) needs --name NAME for its chunks</source>
        <translation>una divisione dello standard input (-) richiede --name NAME per i suoi frammenti</translation>
    </message>
    <message>
        <source>--count needs the size of FILE, which standard input (-) does not tell before its end; give --size</source>
        <translation>--count richiede la dimensione di FILE, che lo standard input (-) non indica prima della fine; usa --size</translation>
    </message>
    <message>
        <source>--resume needs FILE to compare the chunks with; standard input (-) cannot be read again</source>
        <translation>--resume richiede FILE con cui confrontare i frammenti; lo standard input (-) non può essere riletto</translation>
    </message>
    <message>
        <source>standard output is a terminal: send the joined bytes into a pipe or a file</source>
        <translation>lo standard output è un terminale: manda i byte uniti in una pipe o in un file</translation>
    </message>
    <message>
        <source>standard input is a terminal: send the bytes to split through a pipe or a file</source>
        <translation>lo standard input è un terminale: passa i byte da dividere tramite una pipe o un file</translation>
    </message>
    <message>
        <source>nothing to protect</source>
        <translation>niente da proteggere</translation>
    </message>
</context>
</TS>
