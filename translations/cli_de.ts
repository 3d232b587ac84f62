<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Checks that the parts are one complete chunk set, joins them in the order of their numbers and verifies the parts and the result against the checksum list beside them, where there is one.</source>
        <translation>Prüft, ob die Teile einen vollständigen Satz bilden, fügt sie in der Reihenfolge ihrer Nummern zusammen und prüft die Teile und das Ergebnis anhand der Prüfsummenliste daneben, sofern es eine gibt.</translation>
    </message>
    <message>
        <source>The chunk files, in any order; or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Die Teildateien in beliebiger Reihenfolge; oder ein Ordner: seine Dateien, wie „Ordner hinzufügen“ im Fenster sie aufführt.</translation>
    </message>
    <message>
        <source>Where chunks are missing or damaged and recovery files beside them can rebuild them, repair them first.</source>
        <translation>Wenn Teile fehlen oder beschädigt sind und Wiederherstellungsdateien daneben sie wiederherstellen können, sie zuerst reparieren.</translation>
    </message>
    <message>
        <source>no parts to combine</source>
        <translation>keine Teile zum Zusammenfügen</translation>
    </message>
    <message>
        <source>Skipped %1: a checksum list is no part; the combine finds it beside the parts.</source>
        <translation>%1 übersprungen: Eine Prüfsummenliste ist kein Teil; das Zusammenfügen findet sie neben den Teilen.</translation>
    </message>
    <message>
        <source>no parts to combine, only checksum lists</source>
        <translation>keine Teile zum Zusammenfügen, nur Prüfsummenlisten</translation>
    </message>
    <message>
        <source>Recovery files beside the parts can rebuild the missing or damaged chunks: add --repair to rebuild them, then combine.</source>
        <translation>Wiederherstellungsdateien neben den Teilen können die fehlenden oder beschädigten Teile wiederherstellen: Geben Sie --repair an, um sie wiederherzustellen und dann zusammenzufügen.</translation>
    </message>
    <message>
        <source>%1 exists; add --force to overwrite it</source>
        <translation>%1 existiert bereits; geben Sie --force an, um die Datei zu überschreiben</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>%1: no part files in this folder</source>
        <translation>%1: keine Teildateien in diesem Ordner</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: keine solche Datei und kein solcher Ordner</translation>
    </message>
    <message>
        <source>%1 is a folder: give one folder or the part files</source>
        <translation>%1 ist ein Ordner: Geben Sie einen Ordner oder die Teildateien an</translation>
    </message>
    <message>
        <source>Rebuilds missing or damaged chunks in place from the recovery files (PAR2) beside them and checks them against the checksum list. Changes nothing when the damage is more than the recovery data can rebuild.</source>
        <translation>Stellt fehlende oder beschädigte Teile an Ort und Stelle aus den Wiederherstellungsdateien (PAR2) daneben wieder her und prüft sie anhand der Prüfsummenliste. Ändert nichts, wenn der Schaden größer ist, als die Wiederherstellungsdaten beheben können.</translation>
    </message>
    <message>
        <source>Chunk files of one original file, or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Teildateien einer Originaldatei oder ein Ordner: seine Dateien, wie „Ordner hinzufügen“ im Fenster sie aufführt.</translation>
    </message>
    <message>
        <source>nothing to repair</source>
        <translation>nichts zu reparieren</translation>
    </message>
    <message>
        <source>Cuts FILE into NAME.001, NAME.002, ... with the MD5 of every chunk and writes the checksum list NAME-parts.md5 beside the chunks; NAME is the file name of FILE unless --name gives another.</source>
        <translation>Teilt FILE in NAME.001, NAME.002, … mit der MD5-Prüfsumme jedes Teils auf und schreibt die Prüfsummenliste NAME-parts.md5 neben die Teile; NAME ist der Dateiname von FILE, sofern --name keinen anderen angibt.</translation>
    </message>
    <message>
        <source>Chunk size: bytes, or a number with K, M or G (1024-based) such as 100M, 1.5G or 700MB, or fat32 (4095 MB, the largest a FAT32 drive takes). Default: 10 MB, as in the window.</source>
        <translation>Teilgröße: Bytes oder eine Zahl mit K, M oder G (Basis 1024) wie 100M, 1.5G oder 700MB, oder fat32 (4095 MB, das Größte, was ein FAT32-Laufwerk aufnimmt). Vorgabe: 10 MB, wie im Fenster.</translation>
    </message>
    <message>
        <source>Number of chunks, instead of a size.</source>
        <translation>Anzahl der Teile statt einer Größe.</translation>
    </message>
    <message>
        <source>Name the chunks NAME.001, NAME.002, ..., the list NAME-parts.md5 and the recovery files after NAME, a file name without a folder. Default: the file name of FILE.</source>
        <translation>Die Teile NAME.001, NAME.002, …, die Liste NAME-parts.md5 und die Wiederherstellungsdateien nach NAME benennen, einem Dateinamen ohne Ordner. Vorgabe: der Dateiname von FILE.</translation>
    </message>
    <message>
        <source>Also write recovery files (PAR2) from which any N lost or damaged chunks can be rebuilt. Default: 0, none.</source>
        <translation>Zusätzlich Wiederherstellungsdateien (PAR2) schreiben, aus denen sich beliebige N verlorene oder beschädigte Teile wiederherstellen lassen. Vorgabe: 0, keine.</translation>
    </message>
    <message>
        <source>no FILE to split</source>
        <translation>kein FILE zum Aufteilen angegeben</translation>
    </message>
    <message>
        <source>one FILE at a time</source>
        <translation>nur ein FILE auf einmal</translation>
    </message>
    <message>
        <source>--recovery takes a whole number of chunks</source>
        <translation>--recovery erwartet eine ganze Zahl von Teilen</translation>
    </message>
    <message>
        <source>Add --force to join it anyway.</source>
        <translation>Geben Sie --force an, um trotzdem zusammenzufügen.</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>Nur Fehler ausgeben.</translation>
    </message>
    <message>
        <source>Print one md5sum line (&quot;&lt;md5&gt;  &lt;name&gt;&quot;) per chunk or part instead of the log.</source>
        <translation>Statt des Protokolls eine md5sum-Zeile („&lt;md5&gt;  &lt;name&gt;“) je Teil ausgeben.</translation>
    </message>
    <message>
        <source>Try &apos;quillmere %1 --help&apos;.</source>
        <translation>Siehe „quillmere %1 --help“.</translation>
    </message>
    <message>
        <source>Usage: quillmere %1 [options] %2</source>
        <translation>Aufruf: quillmere %1 [Optionen] %2</translation>
    </message>
    <message>
        <source>Chunk files (checked against the list beside them, or against a list given with them); one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list (*.md5): the chunks it names, beside it.</source>
        <translation>Teildateien (geprüft anhand der Liste daneben oder einer mit ihnen angegebenen Liste); ein Ordner: seine Dateien, wie „Ordner hinzufügen“ im Fenster sie aufführt; oder eine Prüfsummenliste (*.md5): die Teile, die sie nennt, neben ihr.</translation>
    </message>
    <message>
        <source>nothing to verify</source>
        <translation>nichts zu prüfen</translation>
    </message>
    <message>
        <source>more than one checksum list: give one</source>
        <translation>mehr als eine Prüfsummenliste: Geben Sie eine an</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks and combines them back.</source>
        <translation>Teilt eine große Datei in nummerierte Teile auf und fügt sie wieder zusammen.</translation>
    </message>
    <message>
        <source>Commands for scripts, without a window (see quillmere COMMAND --help):</source>
        <translation>Befehle für Skripte, ohne Fenster (siehe „quillmere COMMAND --help“):</translation>
    </message>
    <message>
        <source>Open the window in this mode: split (the one FILE is the source), combine (the files are the parts, each chunk with its whole set) or verify (as combine, then Verify starts at once).</source>
        <translation>Das Fenster in diesem Modus öffnen: split (das eine FILE ist die Quelle), combine (die Dateien sind die Teile, jedes Teil mit seinem vollständigen Satz) oder verify (wie combine, danach startet „Prüfen“ sofort).</translation>
    </message>
    <message>
        <source>One file opens as the source of a split; chunk files (each with its whole set), folders and several files open as the parts of a combine; a checksum list (*.md5) or recovery file (*.par2) opens the set it names and verifies it at once.</source>
        <translation>Eine einzelne Datei wird als Quelle zum Aufteilen geöffnet; Teildateien (jede mit ihrem vollständigen Satz), Ordner und mehrere Dateien werden als Teile zum Zusammenfügen geöffnet; eine Prüfsummenliste (*.md5) oder Wiederherstellungsdatei (*.par2) öffnet den Satz, den sie nennt, und prüft ihn sofort.</translation>
    </message>
    <message>
        <source>--mode takes split, combine or verify, not &apos;%1&apos;.</source>
        <translation>--mode erwartet split, combine oder verify, nicht „%1“.</translation>
    </message>
    <message>
        <source>--mode split takes one file.</source>
        <translation>--mode split erwartet genau eine Datei.</translation>
    </message>
    <message>
        <source>Usage: quillmere [options] [FILE...]</source>
        <translation>Aufruf: quillmere [Optionen] [FILE...]</translation>
    </message>
    <message>
        <source>Overwrite an existing output, join parts whose sizes break the set&apos;s pattern, and write where the free space looks too small.</source>
        <translation>Eine vorhandene Ausgabe überschreiben, Teile zusammenfügen, deren Größen vom Muster des Satzes abweichen, und schreiben, wo der freie Platz zu klein aussieht.</translation>
    </message>
    <message>
        <source>Add --force to write anyway.</source>
        <translation>Geben Sie --force an, um trotzdem zu schreiben.</translation>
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
        <translation>Exit-Status:
  0    fertig, und geprüft, wo eine Prüfsummenliste vorliegt
  1    die Daten sind falsch: ein ungültiger Teilesatz, eine Abweichung, ein
       fehlendes oder unlesbares Teil
  2    der Befehl ist falsch: Argumente, eine Größe, eine fehlende Eingabe, eine
       Ausgabe im Weg
  3    das System hat versagt: kein Platz, ein schreibgeschütztes Dateisystem,
       keine Berechtigung, ein Ordner, der nicht erstellt werden kann, ein
       E/A-Fehler beim Schreiben
  130  gestoppt durch Strg+C oder SIGTERM
</translation>
    </message>
    <message>
        <source>Replace chunks of the same name in the folder, with their list and recovery files, and write where the free space looks too small.</source>
        <translation>Teile desselben Namens im Ordner samt ihrer Liste und Wiederherstellungsdateien ersetzen, und schreiben, wo der freie Platz zu klein aussieht.</translation>
    </message>
    <message>
        <source>Add --force to replace it.</source>
        <translation>Geben Sie --force an, um es zu ersetzen.</translation>
    </message>
    <message>
        <source>Add --force to replace them.</source>
        <translation>Geben Sie --force an, um sie zu ersetzen.</translation>
    </message>
    <message>
        <source>Checks every chunk that is present against its checksum list, without writing anything: one line per chunk (OK, FAILED, MISSING or NOT LISTED, in English in every language, for scripts) and a summary. The exit status is 0 only when every listed chunk is there and matches.</source>
        <translation>Prüft jedes vorhandene Teil anhand seiner Prüfsummenliste, ohne etwas zu schreiben: eine Zeile je Teil (OK, FAILED, MISSING oder NOT LISTED, in jeder Sprache auf Englisch, für Skripte) und eine Zusammenfassung. Der Exit-Status ist nur dann 0, wenn jedes aufgeführte Teil vorhanden ist und übereinstimmt.</translation>
    </message>
    <message>
        <source>Writes recovery files (PAR2) beside a chunk set that already exists, as a split with --recovery writes them: NAME-recovery.par2 and its volumes. Where a checksum list lies beside the chunks, they are verified against it first and a mismatch writes nothing; without one, the chunks&apos; own MD5s describe them.</source>
        <translation>Schreibt Wiederherstellungsdateien (PAR2) neben einen bereits vorhandenen Satz von Teilen, wie eine Aufteilung mit --recovery sie schreibt: NAME-recovery.par2 und seine Volumes. Liegt eine Prüfsummenliste neben den Teilen, werden sie zuerst anhand von ihr geprüft, und bei einer Abweichung wird nichts geschrieben; ohne Liste beschreiben die eigenen MD5-Prüfsummen der Teile sie.</translation>
    </message>
    <message>
        <source>The chunk files of one original file, a complete set; one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list: the chunks it names, beside it.</source>
        <translation>Die Teildateien einer Originaldatei, ein vollständiger Satz; ein Ordner: seine Dateien, wie „Ordner hinzufügen“ im Fenster sie aufführt; oder eine Prüfsummenliste: die Teile, die sie nennt, neben ihr.</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files can rebuild: 1 or more.</source>
        <translation>Wie viele Teile – verloren oder beschädigt, in beliebiger Mischung – die Wiederherstellungsdateien wiederherstellen können: 1 oder mehr.</translation>
    </message>
    <message>
        <source>Replace recovery files that protect the chunks already, and write where the free space looks too small.</source>
        <translation>Wiederherstellungsdateien ersetzen, die die Teile bereits schützen, und schreiben, wo der freie Platz zu klein aussieht.</translation>
    </message>
    <message>
        <source>--recovery N is needed, N a whole number of chunks, 1 or more</source>
        <translation>--recovery N wird benötigt, N eine ganze Zahl von Teilen, 1 oder mehr</translation>
    </message>
    <message>
        <source>The joined file, or a folder to write it into; - for standard output, the log then on standard error. Default: the original file&apos;s name beside the first part, as the window suggests it.</source>
        <translation>Die zusammengefügte Datei oder ein Ordner, in den sie geschrieben wird; - für die Standardausgabe, das Protokoll dann auf der Standardfehlerausgabe. Vorgabe: der Name der Originaldatei neben dem ersten Teil, wie das Fenster ihn vorschlägt.</translation>
    </message>
    <message>
        <source>Into standard output or a pipe, send the bytes as the parts are read instead of verifying every part first; a mismatch then ends the stream with an error.</source>
        <translation>In die Standardausgabe oder eine Pipe die Bytes senden, während die Teile gelesen werden, statt zuerst jeden Teil zu prüfen; eine Abweichung beendet den Datenstrom dann mit einem Fehler.</translation>
    </message>
    <message>
        <source>Go on from OUTPUT.partial, which a stopped combine kept: the parts it holds are checked and kept, the rest is appended.</source>
        <translation>Bei OUTPUT.partial weitermachen, das ein angehaltenes Zusammenfügen behalten hat: die Teile darin werden geprüft und behalten, der Rest wird angefügt.</translation>
    </message>
    <message>
        <source>--resume needs an output file; standard output cannot be resumed</source>
        <translation>--resume braucht eine Ausgabedatei; bei der Standardausgabe kann nicht weitergemacht werden</translation>
    </message>
    <message>
        <source>Note: %1 holds what a stopped combine wrote; add --resume to go on from it.</source>
        <translation>Hinweis: %1 enthält, was ein angehaltenes Zusammenfügen geschrieben hat; geben Sie --resume an, um dort weiterzumachen.</translation>
    </message>
    <message>
        <source>The file to split; - for standard input, with --name.</source>
        <translation>Die aufzuteilende Datei; - für die Standardeingabe, mit --name.</translation>
    </message>
    <message>
        <source>Folder for the chunks and the list. Default: the folder of FILE, the current folder for standard input.</source>
        <translation>Ordner für die Teile und die Liste. Vorgabe: der Ordner von FILE, für die Standardeingabe der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>Go on from the complete chunks of an unfinished split of FILE at the same size: each is checked against FILE and kept where it matches.</source>
        <translation>Bei den vollständigen Teilen eines unvollendeten Aufteilens von FILE mit derselben Größe weitermachen: jeder wird mit FILE verglichen und behalten, wo er übereinstimmt.</translation>
    </message>
    <message>
        <source>a split of standard input (-) needs --name NAME for its chunks</source>
        <translation>das Aufteilen der Standardeingabe (-) braucht --name NAME für seine Teile</translation>
    </message>
    <message>
        <source>--count needs the size of FILE, which standard input (-) does not tell before its end; give --size</source>
        <translation>--count braucht die Größe von FILE, die die Standardeingabe (-) vor ihrem Ende nicht kennt; geben Sie --size an</translation>
    </message>
    <message>
        <source>--resume needs FILE to compare the chunks with; standard input (-) cannot be read again</source>
        <translation>--resume braucht FILE, um die Teile damit zu vergleichen; die Standardeingabe (-) kann nicht erneut gelesen werden</translation>
    </message>
    <message>
        <source>standard output is a terminal: send the joined bytes into a pipe or a file</source>
        <translation>die Standardausgabe ist ein Terminal: leiten Sie die zusammengefügten Bytes in eine Pipe oder eine Datei</translation>
    </message>
    <message>
        <source>standard input is a terminal: send the bytes to split through a pipe or a file</source>
        <translation>die Standardeingabe ist ein Terminal: geben Sie die aufzuteilenden Bytes über eine Pipe oder eine Datei hinein</translation>
    </message>
    <message>
        <source>nothing to protect</source>
        <translation>nichts zu schützen</translation>
    </message>
</context>
</TS>
