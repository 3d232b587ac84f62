<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChecksumList</name>
    <message>
        <source>The selected parts do not match the checksum list %1:</source>
        <translation>Die ausgewählten Teile stimmen nicht mit der Prüfsummenliste %1 überein:</translation>
    </message>
    <message>
        <source>listed but not selected: %1</source>
        <translation>aufgeführt, aber nicht ausgewählt: %1</translation>
    </message>
    <message>
        <source>selected but not listed: %1</source>
        <translation>ausgewählt, aber nicht aufgeführt: %1</translation>
    </message>
    <message>
        <source>Select exactly the chunks that the list names, or remove chunks left from an earlier split, and try again.</source>
        <translation>Wählen Sie genau die Teile aus, die die Liste nennt, oder entfernen Sie Teile, die von einer früheren Aufteilung übrig sind, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The checksum list %1 lists %2 twice with different checksums: %3 and %4. Correct or remove the list and try again.</source>
        <translation>Die Prüfsummenliste %1 führt %2 zweimal mit verschiedenen Prüfsummen auf: %3 und %4. Korrigieren oder entfernen Sie die Liste und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The selected parts do not match the recovery files:</source>
        <translation>Die ausgewählten Teile stimmen nicht mit den Wiederherstellungsdateien überein:</translation>
    </message>
    <message numerus="yes">
        <source>The checksum list %1 is %2, larger than any list of %n part(s) can be (%3 at most); it was not read. Remove or rename it and try again.</source>
        <translation>
            <numerusform>Die Prüfsummenliste %1 ist %2 groß und damit größer, als eine Liste für %n Teil sein kann (höchstens %3); sie wurde nicht gelesen. Entfernen Sie sie oder benennen Sie sie um, und versuchen Sie es erneut.</numerusform>
            <numerusform>Die Prüfsummenliste %1 ist %2 groß und damit größer, als eine Liste für %n Teile sein kann (höchstens %3); sie wurde nicht gelesen. Entfernen Sie sie oder benennen Sie sie um, und versuchen Sie es erneut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChunkPlan</name>
    <message>
        <source>Specify exactly one of chunk size or chunk count.</source>
        <translation>Geben Sie entweder die Teilgröße oder die Anzahl der Teile an, nicht beides.</translation>
    </message>
    <message>
        <source>The input file is empty; nothing to split.</source>
        <translation>Die Eingabedatei ist leer; es gibt nichts aufzuteilen.</translation>
    </message>
    <message>
        <source>Cannot create %1 chunks from a %2-byte file.</source>
        <translation>Aus einer Datei von %2 Byte lassen sich keine %1 Teile erstellen.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
</context>
<context>
    <name>ChunkSet</name>
    <message>
        <source>&apos;%1&apos; is not a chunk file (no numeric extension).</source>
        <translation>„%1“ ist keine Teildatei (keine numerische Endung).</translation>
    </message>
    <message>
        <source>The files are chunks of more than one original file (&apos;%1&apos; and &apos;%2&apos;).</source>
        <translation>Die Dateien sind Teile von mehr als einer Originaldatei („%1“ und „%2“).</translation>
    </message>
    <message>
        <source>Chunk %1 is given twice.</source>
        <translation>Teil %1 ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>%1 names no chunk files.</source>
        <translation>%1 nennt keine Teildateien.</translation>
    </message>
    <message>
        <source>None of the chunks that %1 names is in %2.</source>
        <translation>Keines der Teile, die %1 nennt, liegt in %2.</translation>
    </message>
    <message>
        <source>, ... and %1 more</source>
        <translation>, … und %1 weitere</translation>
    </message>
    <message>
        <source>No part files were selected.</source>
        <translation>Es wurden keine Teildateien ausgewählt.</translation>
    </message>
    <message>
        <source>These selected file(s) are not numbered chunks and don&apos;t belong to the set:</source>
        <translation>Diese ausgewählten Dateien sind keine nummerierten Teile und gehören nicht zum Satz:</translation>
    </message>
    <message>
        <source>Remove them and try again.</source>
        <translation>Entfernen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The selected chunks belong to more than one original file:</source>
        <translation>Die ausgewählten Teile gehören zu mehr als einer Originaldatei:</translation>
    </message>
    <message>
        <source>Combine one set at a time.</source>
        <translation>Fügen Sie immer nur einen Satz zusammen.</translation>
    </message>
    <message>
        <source>Duplicate chunk number %1 was selected:</source>
        <translation>Die Teilnummer %1 wurde doppelt ausgewählt:</translation>
    </message>
    <message>
        <source>The chunk sequence must start at .001, but the lowest chunk found is %1.</source>
        <translation>Die Folge der Teile muss bei .001 beginnen, aber das niedrigste gefundene Teil ist %1.</translation>
    </message>
    <message>
        <source>The first part (.001) is missing.</source>
        <translation>Das erste Teil (.001) fehlt.</translation>
    </message>
    <message>
        <source>The chunk set is incomplete. Expected .001 through %1 (%2 parts) but these are missing:</source>
        <translation>Der Satz von Teilen ist unvollständig. Erwartet wurden .001 bis %1 (%2 Teile), aber diese fehlen:</translation>
    </message>
</context>
<context>
    <name>ChunkSizes</name>
    <message>
        <source>Enter a valid chunk size.</source>
        <translation>Geben Sie eine gültige Teilgröße ein.</translation>
    </message>
    <message>
        <source>Enter a valid number of chunks.</source>
        <translation>Geben Sie eine gültige Anzahl von Teilen ein.</translation>
    </message>
    <message>
        <source>FAT32 drive (largest file 4 GB)</source>
        <translation>FAT32-Laufwerk (größte Datei 4 GB)</translation>
    </message>
    <message>
        <source>E-mail attachment (25 MB limit)</source>
        <translation>E-Mail-Anhang (Grenze 25 MB)</translation>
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
        <translation>Wählen Sie eine Quelldatei, um die Teile zu sehen, die beim Aufteilen entstehen.</translation>
    </message>
    <message>
        <source>The source file does not exist.</source>
        <translation>Die Quelldatei existiert nicht.</translation>
    </message>
    <message>
        <source>Source %1: 1 chunk(s) of %2.</source>
        <translation>Quelle %1: 1 Teil von %2.</translation>
    </message>
    <message>
        <source>Names go past .999.</source>
        <translation>Die Namen gehen über .999 hinaus.</translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2.</source>
        <translation>
            <numerusform>Quelle %1: %n Teil von %2.</numerusform>
            <numerusform>Quelle %1: %n Teile von je %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2, the last %3.</source>
        <translation>
            <numerusform>Quelle %1: %n Teil von %2, das letzte %3.</numerusform>
            <numerusform>Quelle %1: %n Teile von je %2, das letzte %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>Output file must differ from the parts.</source>
        <translation>Die Ausgabedatei muss sich von den Teilen unterscheiden.</translation>
    </message>
    <message>
        <source>The output must differ from the checksum list %1, which is read to check the parts. Choose another output file name.</source>
        <translation>Die Ausgabedatei muss sich von der Prüfsummenliste %1 unterscheiden, die zur Prüfung der Teile gelesen wird. Wählen Sie einen anderen Namen für die Ausgabedatei.</translation>
    </message>
    <message>
        <source>Verified: the output matches %1.</source>
        <translation>Geprüft: Die Ausgabedatei stimmt mit %1 überein.</translation>
    </message>
    <message>
        <source>%1 is %2 where the parts before it are %3: it may be cut short.</source>
        <translation>%1 ist %2 groß, die Teile davor aber %3: Es könnte abgeschnitten sein.</translation>
    </message>
    <message>
        <source>Not verified: there is no checksum list beside the parts, so the joined file could not be checked.</source>
        <translation>Nicht geprüft: Neben den Teilen liegt keine Prüfsummenliste, daher konnte die zusammengefügte Datei nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Not verified: %1 names neither these parts nor their original file, so the joined file could not be checked.</source>
        <translation>Nicht geprüft: %1 nennt weder diese Teile noch ihre Originaldatei, daher konnte die zusammengefügte Datei nicht geprüft werden.</translation>
    </message>
    <message>
        <source>The last part is as large as the others: chunks after it, if there were any, would not be noticed.</source>
        <translation>Das letzte Teil ist so groß wie die anderen: Teile danach, falls es welche gab, würden nicht bemerkt.</translation>
    </message>
    <message>
        <source>These chunks are missing: %1.</source>
        <translation>Diese Teile fehlen: %1.</translation>
    </message>
    <message>
        <source>Recovery files beside the parts may rebuild the missing or damaged chunks. Repair the chunks, then combine them?</source>
        <translation>Wiederherstellungsdateien neben den Teilen können die fehlenden oder beschädigten Teile möglicherweise wiederherstellen. Die Teile reparieren und dann zusammenfügen?</translation>
    </message>
    <message>
        <source>Choose an output file name.</source>
        <translation>Wählen Sie einen Namen für die Ausgabedatei.</translation>
    </message>
    <message>
        <source>Invalid chunk set.</source>
        <translation>Ungültiger Satz von Teilen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: an output of that name would store nothing. Choose another output file name.</source>
        <translation>„%1“ ist unter Windows ein Gerätename: Eine Ausgabedatei dieses Namens würde nichts speichern. Wählen Sie einen anderen Namen für die Ausgabedatei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists. Overwrite?</source>
        <translation>„%1“ existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Combining...</source>
        <translation>Wird zusammengefügt …</translation>
    </message>
    <message>
        <source>Note: %1 names neither these parts nor their original file; it is not used.</source>
        <translation>Hinweis: %1 nennt weder diese Teile noch ihre Originaldatei; diese Liste wird nicht verwendet.</translation>
    </message>
    <message>
        <source>Checking against %1.</source>
        <translation>Prüfung anhand von %1.</translation>
    </message>
    <message>
        <source>Note: %1 names the original file &apos;%2&apos;; the output is named &apos;%3&apos;.</source>
        <translation>Hinweis: %1 nennt die Originaldatei „%2“; die Ausgabedatei heißt „%3“.</translation>
    </message>
    <message>
        <source>Combine aborted by user.</source>
        <translation>Zusammenfügen vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Appended %1  (%2)</source>
        <translation>Angefügt: %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. Partial output at %1.</source>
        <translation>Angehalten. Unvollständige Ausgabe in %1.</translation>
    </message>
    <message>
        <source>Done. %1 written to %2.</source>
        <translation>Fertig. %1 in %2 geschrieben.</translation>
    </message>
    <message>
        <source>Combine complete. Output md5=%1  (%2)</source>
        <translation>Zusammenfügen abgeschlossen. Ausgabe md5=%1  (%2)</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;: the existing file is as it was.</source>
        <translation>Unter dem Namen „%1“ wurde nichts geschrieben: Die vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;.</source>
        <translation>Unter dem Namen „%1“ wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Join anyway?</source>
        <translation>Trotzdem zusammenfügen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>„%1“ braucht %2, auf %4 sind %3 frei.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files: they give it %2 bytes, %3 were read.</source>
        <translation>%1 stimmt nicht mit den Wiederherstellungsdateien überein: sie geben %2 Bytes an, gelesen wurden %3.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files (listed md5=%2, read md5=%3).</source>
        <translation>%1 stimmt nicht mit den Wiederherstellungsdateien überein (aufgeführt md5=%2, gelesen md5=%3).</translation>
    </message>
    <message>
        <source>%1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>%1 stimmt nicht mit der Prüfsummenliste %2 überein (aufgeführt %3=%4, gelesen %3=%5).</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2: it gives %3 bytes, %4 were written.</source>
        <translation>Die zusammengefügte Datei %1 stimmt nicht mit der Prüfsummenliste %2 überein: sie gibt %3 Bytes an, geschrieben wurden %4.</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>Die zusammengefügte Datei %1 stimmt nicht mit der Prüfsummenliste %2 überein (aufgeführt %3=%4, gelesen %3=%5).</translation>
    </message>
    <message>
        <source>Checking against the recovery files.</source>
        <translation>Prüfung anhand der Wiederherstellungsdateien.</translation>
    </message>
    <message>
        <source>Done, not verified: no checksums beside the parts. %1 written to %2.</source>
        <translation>Fertig, nicht geprüft: keine Prüfsummen neben den Teilen. %1 in %2 geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match the recovery files.</source>
        <translation>
            <numerusform>Geprüft: das %n Teil stimmt mit den Wiederherstellungsdateien überein.</numerusform>
            <numerusform>Geprüft: alle %n Teile stimmen mit den Wiederherstellungsdateien überein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) and the output match %1.</source>
        <translation>
            <numerusform>Geprüft: Das %n Teil und die Ausgabedatei stimmen mit %1 überein.</numerusform>
            <numerusform>Geprüft: Alle %n Teile und die Ausgabedatei stimmen mit %1 überein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match %1; it has no line for the output.</source>
        <translation>
            <numerusform>Geprüft: Das %n Teil stimmt mit %1 überein; die Liste enthält keine Zeile für die Ausgabedatei.</numerusform>
            <numerusform>Geprüft: Alle %n Teile stimmen mit %1 überein; die Liste enthält keine Zeile für die Ausgabedatei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combining %n part(s) into &apos;%1&apos; (order by numeric extension).</source>
        <translation>
            <numerusform>%n Teil wird zu „%1“ zusammengefügt (in der Reihenfolge der numerischen Endung).</numerusform>
            <numerusform>%n Teile werden zu „%1“ zusammengefügt (in der Reihenfolge der numerischen Endung).</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying every part before the first byte goes out.</source>
        <translation>Jeder Teil wird geprüft, bevor das erste Byte hinausgeht.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to %1.</source>
        <translation>Angehalten. Nach %1 wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Checking the %1 that %2 holds.</source>
        <translation>Die %1 in %2 werden geprüft.</translation>
    </message>
    <message>
        <source>%1 does not match from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 stimmt ab %2 nicht überein: die letzten %3 werden abgeschnitten und neu angefügt.</translation>
    </message>
    <message>
        <source>%1 ends inside a part from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 endet ab %2 mitten in einem Teil: die letzten %3 werden abgeschnitten und neu angefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming after %n part(s) (%1) that match.</source>
        <translation>
            <numerusform>Es geht weiter nach %n übereinstimmenden Teil (%1).</numerusform>
            <numerusform>Es geht weiter nach %n übereinstimmenden Teilen (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)</source>
        <translation>Behalten: %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. %1 sent to %2.</source>
        <translation>Angehalten. %1 an %2 gesendet.</translation>
    </message>
    <message>
        <source>%1 bytes of the joined file were already sent to %2: what it got is incomplete.</source>
        <translation>%1 Bytes der zusammengefügten Datei wurden bereits an %2 gesendet: was dort ankam, ist unvollständig.</translation>
    </message>
    <message>
        <source>Nothing was sent to %1.</source>
        <translation>An %1 wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>MD5: %1 code, up to %2 streams side by side; %3 for one</source>
        <translation>MD5: %1-Code, bis zu %2 Datenströme parallel; %3 für einen einzelnen</translation>
    </message>
    <message>
        <source>GF(2^16): %1</source>
        <translation>GF(2^16): %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Threads: %1</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>the name is reserved for a device by Windows</source>
        <translation>Windows hält den Namen für ein Gerät frei</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>ein anderes Programm hat sie zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was read.</source>
        <translation>Die Datei „%1“ hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>Unable to list folder &quot;%1&quot;: %2</source>
        <translation>Der Inhalt des Ordners „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>the system took none of the bytes</source>
        <translation>das System hat keines der Bytes angenommen</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The name of &apos;%1&apos; in %2 is not valid UTF-8: it cannot be represented as text, so Quillmere cannot reach it by that name. Rename it and try again.</source>
        <translation>Der Name von „%1“ in %2 ist kein gültiges UTF-8: Er lässt sich nicht als Text darstellen, daher kann Quillmere sie unter diesem Namen nicht erreichen. Benennen Sie sie um und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>FolderParts</name>
    <message>
        <source>Skipped %1: %2.</source>
        <translation>%1 übersprungen: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>a pipe, not a regular file</source>
        <translation>eine Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a link to a file that does not exist</source>
        <translation>eine Verknüpfung zu einer Datei, die nicht existiert</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>ihr Name ist kein gültiges UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) not named like chunks, such as %1.</source>
        <translation>
            <numerusform>%n Datei ausgelassen, die nicht wie Teile benannt ist, etwa %1.</numerusform>
            <numerusform>%n Dateien ausgelassen, die nicht wie Teile benannt sind, etwa %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n chunk(s) of the set of %1 from %2</source>
        <translation>
            <numerusform>%n Teil aus dem Satz von %1 aus %2 hinzugefügt</numerusform>
            <numerusform>%n Teile aus dem Satz von %1 aus %2 hinzugefügt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Jobs</name>
    <message>
        <source>Add the part files or a folder first.</source>
        <translation>Fügen Sie zuerst die Teildateien oder einen Ordner hinzu.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>FEHLER: %1</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Fehler.</translation>
    </message>
    <message>
        <source>Write anyway?</source>
        <translation>Trotzdem schreiben?</translation>
    </message>
    <message>
        <source>Chunks of %1 do not fit on %2: a FAT32 drive stores no file of 4 GiB or more. Choose 4095 MB (fat32) or less.</source>
        <translation>Teile von %1 passen nicht auf %2: Ein FAT32-Laufwerk speichert keine Datei von 4 GiB oder mehr. Wählen Sie 4095 MB (fat32) oder weniger.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>Protect</name>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Die Wiederherstellungsdatei „%1“ hätte %2 Zeichen, Dateinamen dürfen aber höchstens %3 Zeichen haben.</translation>
    </message>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Die Wiederherstellungsdatei „%1“ hätte %2 Byte, Dateinamen dürfen aber höchstens %3 Byte haben.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translation>%1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Recovery files for the chunks of %1 exist in %2: %3.</source>
        <translation>Wiederherstellungsdateien für die Teile von %1 sind bereits in %2: %3.</translation>
    </message>
    <message>
        <source>The recovery data for %1 needs %2, %3 is free on %4.</source>
        <translation>Die Wiederherstellungsdaten für %1 brauchen %2, auf %4 sind %3 frei.</translation>
    </message>
    <message numerus="yes">
        <source>Writing recovery data for the %n chunk(s) of %1.</source>
        <translation>
            <numerusform>Wiederherstellungsdaten für %n Teil von %1 werden geschrieben.</numerusform>
            <numerusform>Wiederherstellungsdaten für die %n Teile von %1 werden geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding recovery data aborted by user; nothing was written.</source>
        <translation>Hinzufügen der Wiederherstellungsdaten vom Benutzer abgebrochen; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written.</source>
        <translation>Angehalten. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Done. Recovery data written.</source>
        <translation>Fertig. Wiederherstellungsdaten geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n earlier recovery file(s) of these chunks.</source>
        <translation>
            <numerusform>%n frühere Wiederherstellungsdatei dieser Teile wurde entfernt.</numerusform>
            <numerusform>%n frühere Wiederherstellungsdateien dieser Teile wurden entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chunks do not match %1; no recovery data was written.</source>
        <translation>Die Teile stimmen nicht mit %1 überein; es wurden keine Wiederherstellungsdaten geschrieben.</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Diese Dateien ersetzen?</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The number of chunks that recovery data can rebuild must be at least 1.</source>
        <translation>Die Anzahl der Teile, die Wiederherstellungsdaten wiederherstellen können, muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>Recovery data can protect at most %1 chunks; this split has %2.</source>
        <translation>Wiederherstellungsdaten können höchstens %1 Teile schützen; diese Aufteilung hat %2.</translation>
    </message>
    <message>
        <source>Writing recovery data...</source>
        <translation>Wiederherstellungsdaten werden geschrieben …</translation>
    </message>
    <message>
        <source>Removed the recovery files of an earlier split of %1; they would not match the new chunks.</source>
        <translation>Die Wiederherstellungsdateien einer früheren Aufteilung von %1 wurden entfernt; sie würden nicht zu den neuen Teilen passen.</translation>
    </message>
    <message>
        <source>The chunk &quot;%1&quot; changed after it was written.</source>
        <translation>Das Teil „%1“ hat sich nach dem Schreiben geändert.</translation>
    </message>
    <message>
        <source>Recovery data cannot name the file &quot;%1&quot;.</source>
        <translation>Wiederherstellungsdaten können den Dateinamen „%1“ nicht aufnehmen.</translation>
    </message>
    <message>
        <source>Recovery data cannot protect two identical files named &quot;%1&quot;.</source>
        <translation>Wiederherstellungsdaten können nicht zwei gleiche Dateien namens „%1“ schützen.</translation>
    </message>
    <message>
        <source>Recovery data cannot cover these chunks: they would be cut into %1 pieces, more than the %2 the format allows.</source>
        <translation>Wiederherstellungsdaten können diese Teile nicht abdecken: Sie würden in %1 Stücke zerlegt, mehr als die %2, die das Format erlaubt.</translation>
    </message>
    <message>
        <source>The data of &quot;%1&quot; differs from its first 16 KiB read before.</source>
        <translation>Die Daten von „%1“ weichen von den zuvor gelesenen ersten 16 KiB ab.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Recovery data needs at least one chunk.</source>
        <translation>Wiederherstellungsdaten brauchen mindestens ein Teil.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunk.</source>
        <translation>Wiederherstellungsdaten können nicht %1 Teile wiederherstellen, wenn in %2 Teil aufgeteilt wird.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunks.</source>
        <translation>Wiederherstellungsdaten können nicht %1 Teile wiederherstellen, wenn in %2 Teile aufgeteilt wird.</translation>
    </message>
    <message>
        <source>Recovery data can rebuild at most %1 chunks.</source>
        <translation>Wiederherstellungsdaten können höchstens %1 Teile wiederherstellen.</translation>
    </message>
    <message>
        <source>Recovery data cannot protect chunks that are all empty.</source>
        <translation>Wiederherstellungsdaten können keine Teile schützen, die alle leer sind.</translation>
    </message>
    <message>
        <source>%1 chunk&apos;s worth</source>
        <translation>%1 Teil</translation>
    </message>
    <message>
        <source>%1 chunks&apos; worth</source>
        <translation>%1 Teile</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; changed while it was read.</source>
        <translation>Die Wiederherstellungsdatei „%1“ hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>The rebuilt file &quot;%1&quot; does not match the recovery data: the files changed while they were repaired. Nothing was changed.</source>
        <translation>Die wiederhergestellte Datei „%1“ passt nicht zu den Wiederherstellungsdaten: Die Dateien haben sich während der Reparatur geändert. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Too much damage to repair at once: %1 of data to rebuild, more than the %2 one repair can solve. Nothing was changed.</source>
        <translation>Zu viel Schaden für eine einzige Reparatur: Neu aufzubauen sind Daten für %1, eine Reparatur schafft höchstens Daten für %2. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunk. Nothing was changed.</source>
        <translation>Diese Wiederherstellungsdateien können den Schaden nicht beheben: Keine Kombination ihrer Wiederherstellungsdaten baut %1 fehlendes oder beschädigtes Teil wieder auf. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunks. Nothing was changed.</source>
        <translation>Diese Wiederherstellungsdateien können den Schaden nicht beheben: Keine Kombination ihrer Wiederherstellungsdaten baut die %1 fehlenden oder beschädigten Teile wieder auf. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunk is missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Zu viel Schaden für eine Reparatur: %1 Teil fehlt oder ist beschädigt; neu aufzubauen sind Daten für %2, die Wiederherstellungsdaten reichen aber nur für %3. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunks are missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Zu viel Schaden für eine Reparatur: %1 Teile fehlen oder sind beschädigt; neu aufzubauen sind Daten für %2, die Wiederherstellungsdaten reichen aber nur für %3. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of their set (its main packet is damaged or missing).</source>
        <translation>Den Wiederherstellungsdateien fehlt die Beschreibung ihres Satzes (ihr Hauptpaket ist beschädigt oder fehlt).</translation>
    </message>
    <message>
        <source>The recovery files describe more files than the format allows.</source>
        <translation>Die Wiederherstellungsdateien beschreiben mehr Dateien, als das Format erlaubt.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of a file they protect (its packets are damaged or missing).</source>
        <translation>Den Wiederherstellungsdateien fehlt die Beschreibung einer Datei, die sie schützen (ihre Pakete sind beschädigt oder fehlen).</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot;, which is not a plain file name in their folder.</source>
        <translation>Die Wiederherstellungsdateien nennen „%1“, was kein einfacher Dateiname in ihrem Ordner ist.</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot; twice.</source>
        <translation>Die Wiederherstellungsdateien nennen „%1“ zweimal.</translation>
    </message>
    <message>
        <source>The recovery files describe &quot;%1&quot; inconsistently.</source>
        <translation>Die Wiederherstellungsdateien beschreiben „%1“ widersprüchlich.</translation>
    </message>
    <message>
        <source>The recovery files describe more data than the format allows.</source>
        <translation>Die Wiederherstellungsdateien beschreiben mehr Daten, als das Format erlaubt.</translation>
    </message>
    <message>
        <source>No recovery data was found in these files.</source>
        <translation>In diesen Dateien wurden keine Wiederherstellungsdaten gefunden.</translation>
    </message>
    <message>
        <source>The recovery files are damaged: their slices of %1 bytes are larger than any file they describe.</source>
        <translation>Die Wiederherstellungsdateien sind beschädigt: ihre Blöcke von %1 Byte sind größer als jede Datei, die sie beschreiben.</translation>
    </message>
    <message numerus="yes">
        <source>The recovery data can rebuild the %n missing or damaged chunk(s).</source>
        <translation>
            <numerusform>Die Wiederherstellungsdaten können das %n fehlende oder beschädigte Teil wiederherstellen.</numerusform>
            <numerusform>Die Wiederherstellungsdaten können die %n fehlenden oder beschädigten Teile wiederherstellen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recovery data for any %n lost or damaged chunk(s) written to %1 (%2).</source>
        <translation>
            <numerusform>Wiederherstellungsdaten für ein beliebiges verlorenes oder beschädigtes Teil (%n) in %1 geschrieben (%2).</numerusform>
            <numerusform>Wiederherstellungsdaten für beliebige %n verlorene oder beschädigte Teile in %1 geschrieben (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repair</name>
    <message>
        <source>There are no recovery files for the chunks of %1 beside them in %2.</source>
        <translation>Neben den Teilen von %1 in %2 liegen keine Wiederherstellungsdateien für sie.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Done. Nothing to repair.</source>
        <translation>Fertig. Nichts zu reparieren.</translation>
    </message>
    <message>
        <source>Repairing...</source>
        <translation>Wird repariert …</translation>
    </message>
    <message>
        <source>The rebuilt %1 does not match the checksum list (listed md5=%2, read md5=%3).</source>
        <translation>Das wiederhergestellte Teil %1 stimmt nicht mit der Prüfsummenliste überein (aufgeführt md5=%2, gelesen md5=%3).</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2</source>
        <translation>Wiederhergestellt: %1  md5=%2</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2 (matches the checksum list)</source>
        <translation>Wiederhergestellt: %1  md5=%2 (stimmt mit der Prüfsummenliste überein)</translation>
    </message>
    <message>
        <source>Repair aborted by user; nothing was changed.</source>
        <translation>Reparatur vom Benutzer abgebrochen; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was changed.</source>
        <translation>Angehalten. Nichts wurde geändert.</translation>
    </message>
    <message numerus="yes">
        <source>Checking the %n chunk(s) of %1 against their recovery data.</source>
        <translation>
            <numerusform>Das %n Teil von %1 wird anhand seiner Wiederherstellungsdaten geprüft.</numerusform>
            <numerusform>Die %n Teile von %1 werden anhand ihrer Wiederherstellungsdaten geprüft.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n chunk(s) are intact; nothing to repair.</source>
        <translation>
            <numerusform>Das %n Teil ist unversehrt; es gibt nichts zu reparieren.</numerusform>
            <numerusform>Alle %n Teile sind unversehrt; es gibt nichts zu reparieren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) rebuilt.</source>
        <translation>
            <numerusform>Fertig. %n Teil wiederhergestellt.</numerusform>
            <numerusform>Fertig. %n Teile wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be replaced (%2): the rebuilt chunk is beside it as %3.</source>
        <translation>%1 konnte nicht ersetzt werden (%2): Das wiederhergestellte Teil liegt daneben als %3.</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>Resume the stopped combine from %1?</source>
        <translation>Das angehaltene Zusammenfügen ab %1 fortsetzen?</translation>
    </message>
    <message>
        <source>Resume the stopped split from %1?</source>
        <translation>Das angehaltene Aufteilen ab %1 fortsetzen?</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu beginnen</translation>
    </message>
</context>
<context>
    <name>SetChecksums</name>
    <message>
        <source>the recovery files</source>
        <translation>die Wiederherstellungsdateien</translation>
    </message>
</context>
<context>
    <name>SizeArgument</name>
    <message>
        <source>invalid chunk size &apos;%1&apos;: %2</source>
        <translation>ungültige Teilgröße „%1“: %2</translation>
    </message>
    <message>
        <source>give bytes, or a number with K, M or G (1024-based), or fat32</source>
        <translation>geben Sie Bytes an, eine Zahl mit K, M oder G (Basis 1024) oder fat32</translation>
    </message>
    <message>
        <source>bytes come whole; give a unit for a fraction</source>
        <translation>Bytes sind ganzzahlig; geben Sie für einen Bruchteil eine Einheit an</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>a chunk holds at least 1 byte</source>
        <translation>ein Teil enthält mindestens 1 Byte</translation>
    </message>
    <message>
        <source>invalid number of chunks &apos;%1&apos;: give a whole number of at least 1</source>
        <translation>ungültige Anzahl von Teilen „%1“: geben Sie eine ganze Zahl von mindestens 1 an</translation>
    </message>
    <message>
        <source>write decimals with a point, as in %1</source>
        <translation>Dezimalzahlen mit Punkt schreiben, wie in %1</translation>
    </message>
</context>
<context>
    <name>Split</name>
    <message>
        <source>Note: could not look for older chunks: %1</source>
        <translation>Hinweis: Nach älteren Teilen konnte nicht gesucht werden: %1</translation>
    </message>
    <message>
        <source>Please choose a valid source file.</source>
        <translation>Bitte wählen Sie eine gültige Quelldatei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: chunks of that name would store nothing. Choose another chunk name.</source>
        <translation>„%1“ ist unter Windows ein Gerätename: Teile dieses Namens würden nichts speichern. Wählen Sie einen anderen Namen für die Teile.</translation>
    </message>
    <message>
        <source>This will create %1 chunks, exceeding the 3-digit extension range (.999). Extensions above 999 will use 4+ digits. Continue?</source>
        <translation>Dabei entstehen %1 Teile, mehr als dreistellige Endungen (bis .999) erlauben. Endungen über 999 erhalten 4 oder mehr Ziffern. Fortfahren?</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Wird aufgeteilt …</translation>
    </message>
    <message>
        <source>Split aborted by user.</source>
        <translation>Aufteilen vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3</source>
        <translation>Erstellt: %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Checksums written to %1 (source md5=%2)</source>
        <translation>Prüfsummen in %1 geschrieben (Quelle md5=%2)</translation>
    </message>
    <message>
        <source>Enter a chunk name.</source>
        <translation>Geben Sie einen Namen für die Teile ein.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name: &apos;.&apos; and &apos;..&apos; name folders.</source>
        <translation>Der Name der Teile „%1“ muss ein Dateiname sein: „.“ und „..“ bezeichnen Ordner.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;\&apos;, &apos;/&apos; or &apos;:&apos;.</source>
        <translation>Der Name der Teile „%1“ muss ein Dateiname ohne Ordner sein: Er darf weder „\“ noch „/“ oder „:“ enthalten.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;/&apos;.</source>
        <translation>Der Name der Teile „%1“ muss ein Dateiname ohne Ordner sein: Er darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Wählen Sie einen kürzeren Namen für die Teile: „%1“ hätte %2 Zeichen, Dateinamen dürfen aber höchstens %3 Zeichen haben.</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Wählen Sie einen kürzeren Namen für die Teile: „%1“ hätte %2 Byte, Dateinamen dürfen aber höchstens %3 Byte haben.</translation>
    </message>
    <message>
        <source>the chunk would overwrite the source file (it is a link to it).</source>
        <translation>Das Teil würde die Quelldatei überschreiben (es ist eine Verknüpfung zu ihr).</translation>
    </message>
    <message>
        <source>%1 is complete.</source>
        <translation>%1 ist vollständig.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete.</source>
        <translation>%1 bis %2 sind vollständig.</translation>
    </message>
    <message>
        <source>%1 is incomplete and could not be removed: %2</source>
        <translation>%1 ist unvollständig und konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>No chunk is complete; the incomplete %1 was removed.</source>
        <translation>Kein Teil ist vollständig; das unvollständige %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>%1 is complete; the incomplete %2 was removed.</source>
        <translation>%1 ist vollständig; das unvollständige %2 wurde entfernt.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete; the incomplete %3 was removed.</source>
        <translation>%1 bis %2 sind vollständig; das unvollständige %3 wurde entfernt.</translation>
    </message>
    <message>
        <source>The split of &apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>Das Aufteilen von „%1“ braucht %2, auf %4 sind %3 frei.</translation>
    </message>
    <message>
        <source>%1 chunk of %2 exists in %3.</source>
        <translation>%1 Teil von %2 ist bereits in %3.</translation>
    </message>
    <message>
        <source>%1 chunks of %2 exist in %3.</source>
        <translation>%1 Teile von %2 sind bereits in %3.</translation>
    </message>
    <message>
        <source>Removed the earlier split&apos;s list %1.</source>
        <translation>Die Liste %1 des früheren Aufteilens wurde entfernt.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Dieses Teil ersetzen?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Diese Teile ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>Note: %n older chunk file(s) of %1 numbered above %2 remain in %3; they are not in the new list.</source>
        <translation>
            <numerusform>Hinweis: %n ältere Teildatei von %1 mit Nummer über %2 verbleibt in %3; sie steht nicht in der neuen Liste.</numerusform>
            <numerusform>Hinweis: %n ältere Teildateien von %1 mit Nummern über %2 verbleiben in %3; sie stehen nicht in der neuen Liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n chunk(s) of the earlier split numbered above %1.</source>
        <translation>
            <numerusform>%n Teil des früheren Aufteilens mit Nummer über %1 entfernt.</numerusform>
            <numerusform>%n Teile des früheren Aufteilens mit Nummern über %1 entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splitting &apos;%1&apos; (%2) into ~%n chunk(s) of %3 each.</source>
        <translation>
            <numerusform>„%1“ (%2) wird in ca. %n Teil von je %3 aufgeteilt.</numerusform>
            <numerusform>„%1“ (%2) wird in ca. %n Teile von je %3 aufgeteilt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Angehalten. %n Teil in %1 geschrieben.</numerusform>
            <numerusform>Angehalten. %n Teile in %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Fertig. %n Teil in %1 geschrieben.</numerusform>
            <numerusform>Fertig. %n Teile in %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Split complete: %n chunk(s) in %1</source>
        <translation>
            <numerusform>Aufteilen abgeschlossen: %n Teil in %1</numerusform>
            <numerusform>Aufteilen abgeschlossen: %n Teile in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>A split of standard input needs a chunk size; a count cannot be had before its end.</source>
        <translation>Das Aufteilen der Standardeingabe braucht eine Teilgröße; eine Anzahl lässt sich vor ihrem Ende nicht bestimmen.</translation>
    </message>
    <message>
        <source>Splitting %1 into chunks of %2 each.</source>
        <translation>%1 wird in Teile von je %2 aufgeteilt.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming: %n chunk(s) of an unfinished split are checked against the source and kept where they match.</source>
        <translation>
            <numerusform>Fortsetzen: %n Teil eines unvollendeten Aufteilens wird mit der Quelle verglichen und behalten, wo er übereinstimmt.</numerusform>
            <numerusform>Fortsetzen: %n Teile eines unvollendeten Aufteilens werden mit der Quelle verglichen und behalten, wo sie übereinstimmen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)  md5=%3</source>
        <translation>Behalten: %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3; the chunk there did not match the source.</source>
        <translation>Erstellt: %1  (%2)  md5=%3; der Teil dort stimmte nicht mit der Quelle überein.</translation>
    </message>
    <message>
        <source>%1 changed after it was written.</source>
        <translation>%1 hat sich geändert, nachdem es geschrieben wurde.</translation>
    </message>
    <message>
        <source>%1 is written; the recovery data is not.</source>
        <translation>%1 ist geschrieben, die Wiederherstellungsdaten nicht.</translation>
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
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLERHAFT</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>FEHLT</translation>
    </message>
    <message>
        <source>NOT LISTED</source>
        <translation>NICHT GELISTET</translation>
    </message>
    <message>
        <source>REPAIRED</source>
        <translation>REPARIERT</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>(listed %1=%2, read %1=%3)</source>
        <translation>(aufgeführt %1=%2, gelesen %1=%3)</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>There are no recovery files to rebuild the missing or damaged chunks.</source>
        <translation>Es gibt keine Wiederherstellungsdateien, um die fehlenden oder beschädigten Teile wiederherzustellen.</translation>
    </message>
    <message>
        <source>The recovery data could not be checked: %1</source>
        <translation>Die Wiederherstellungsdaten konnten nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>There is no checksum list beside the parts to verify them against.</source>
        <translation>Neben den Teilen liegt keine Prüfsummenliste, anhand derer sie geprüft werden könnten.</translation>
    </message>
    <message>
        <source>The checksum list %1 names no chunks of %2.</source>
        <translation>Die Prüfsummenliste %1 nennt keine Teile von %2.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against %2.</source>
        <translation>Die Teile von %1 werden anhand von %2 geprüft.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Verify aborted by user.</source>
        <translation>Prüfung vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Stopped. %1.</source>
        <translation>Angehalten. %1.</translation>
    </message>
    <message>
        <source>Verify found problems: %1.</source>
        <translation>Die Prüfung hat Probleme gefunden: %1.</translation>
    </message>
    <message>
        <source>The recovery files name no chunks of %1.</source>
        <translation>Die Wiederherstellungsdateien nennen keine Teile von %1.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against the recovery files.</source>
        <translation>Die Teile von %1 werden anhand der Wiederherstellungsdateien geprüft.</translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in the recovery files.</source>
        <translation>
            <numerusform>Prüfung abgeschlossen: %1 von %n in den Wiederherstellungsdateien aufgeführten Teil.</numerusform>
            <numerusform>Prüfung abgeschlossen: %1 von %n in den Wiederherstellungsdateien aufgeführten Teilen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in %2.</source>
        <translation>
            <numerusform>Prüfung abgeschlossen: %1 von %n aufgeführten Teil in %2.</numerusform>
            <numerusform>Prüfung abgeschlossen: %1 von %n aufgeführten Teilen in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match the recovery files.</source>
        <translation>
            <numerusform>Fertig. Das %n Teil stimmt mit den Wiederherstellungsdateien überein.</numerusform>
            <numerusform>Fertig. Alle %n Teile stimmen mit den Wiederherstellungsdateien überein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match %1.</source>
        <translation>
            <numerusform>Fertig. Das %n Teil stimmt mit %1 überein.</numerusform>
            <numerusform>Fertig. Alle %n Teile stimmen mit %1 überein.</numerusform>
        </translation>
    </message>
</context>
</TS>
