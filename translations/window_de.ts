<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TMainForm</name>
    <message>
        <source>Select file to split</source>
        <translation>Zu teilende Datei auswählen</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Save combined file as</source>
        <translation>Zusammengefügte Datei speichern unter</translation>
    </message>
    <message>
        <source>Files cannot be dropped while a split or combine runs.</source>
        <translation>Während eines Aufteilens oder Zusammenfügens können keine Dateien abgelegt werden.</translation>
    </message>
    <message>
        <source>Only files and folders can be dropped here.</source>
        <translation>Hier können nur Dateien und Ordner abgelegt werden.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped; %1 is not one.</source>
        <translation>Nur Dateien auf diesem Computer können abgelegt werden; %1 gehört nicht dazu.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped: it does not exist.</source>
        <translation>%1 kann nicht abgelegt werden: nicht vorhanden.</translation>
    </message>
    <message>
        <source>The table is empty.</source>
        <translation>Die Tabelle ist leer.</translation>
    </message>
    <message>
        <source>Export table to CSV</source>
        <translation>Tabelle als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabelle exportiert nach %1</translation>
    </message>
    <message>
        <source>Table exported to %1.</source>
        <translation>Tabelle exportiert nach %1.</translation>
    </message>
    <message>
        <source>Listed MD5: %1</source>
        <translation>MD5 laut Liste: %1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Aufteilen</translation>
    </message>
    <message>
        <source>&amp;Combine</source>
        <translation>&amp;Zusammenfügen</translation>
    </message>
    <message>
        <source>Source &amp;file:</source>
        <translation>&amp;Quelldatei:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>Ziel&amp;ordner:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>C&amp;hunk name:</source>
        <translation>&amp;Name der Teile:</translation>
    </message>
    <message>
        <source>By chunk si&amp;ze:</source>
        <translation>Nach Teil&amp;größe:</translation>
    </message>
    <message>
        <source>By &amp;number of chunks:</source>
        <translation>Nach Anzahl der &amp;Teile:</translation>
    </message>
    <message>
        <source>Recover&amp;y:</source>
        <translation>&amp;Wiederherstellung:</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files written beside the chunks can rebuild; 0 writes none.</source>
        <translation>Wie viele Teile – verloren oder beschädigt, in beliebiger Mischung – die Wiederherstellungsdateien neben den Teilen wiederherstellen können; 0 schreibt keine.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Wiederherstellung</translation>
    </message>
    <message>
        <source>chunk(s)</source>
        <translation>Teil(e)</translation>
    </message>
    <message>
        <source>Add fol&amp;der...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove selected</source>
        <translation>Auswahl ent&amp;fernen</translation>
    </message>
    <message>
        <source>Cl&amp;ear list</source>
        <translation>Liste lee&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Repa&amp;ir</source>
        <translation>Repar&amp;ieren</translation>
    </message>
    <message>
        <source>O&amp;utput file:</source>
        <translation>Zielda&amp;tei:</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Export &amp;table...</source>
        <translation>Tabelle &amp;exportieren...</translation>
    </message>
    <message>
        <source>Clear lo&amp;g</source>
        <translation>Protokoll &amp;leeren</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>An&amp;halten</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <translation>A&amp;ufteilen</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Chunk size</source>
        <translation>Teilgröße</translation>
    </message>
    <message>
        <source>Chunk size unit</source>
        <translation>Einheit der Teilgröße</translation>
    </message>
    <message>
        <source>Number of chunks</source>
        <translation>Anzahl der Teile</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Quelldatei suchen</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Zielordner suchen</translation>
    </message>
    <message>
        <source>Save the combined file as</source>
        <translation>Zusammengefügte Datei speichern unter</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>The chunks written or the parts to combine, with size and MD5 checksum</source>
        <translation>Die geschriebenen Teile oder die zusammenzufügenden Teile, mit Größe und MD5-Prüfsumme</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Every step of every run, with its time</source>
        <translation>Jeder Schritt jedes Laufs, mit Uhrzeit</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Progress of the running split or combine</source>
        <translation>Fortschritt des laufenden Aufteilens oder Zusammenfügens</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Co&amp;mbine</source>
        <translation>Zusa&amp;mmenfügen</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
    <message>
        <source>An operation is running. Quit anyway?</source>
        <translation>Ein Vorgang läuft. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Nicht gefunden:</translation>
    </message>
    <message>
        <source>Select folder containing parts</source>
        <translation>Ordner mit den Teilen auswählen</translation>
    </message>
    <message>
        <source>Select part files</source>
        <translation>Teildateien auswählen</translation>
    </message>
    <message>
        <source>a checksum list is no part; the combine finds it beside the parts</source>
        <translation>eine Prüfsummenliste ist kein Teil; das Zusammenfügen findet sie neben den Teilen</translation>
    </message>
    <message>
        <source>a recovery file is no part; Repair finds it beside the parts</source>
        <translation>eine Wiederherstellungsdatei ist kein Teil; „Reparieren“ findet sie neben den Teilen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1.</source>
        <translation>Es konnte kein Dateimanager gestartet werden, um %1 anzuzeigen.</translation>
    </message>
    <message>
        <source>Split ended</source>
        <translation>Aufteilen beendet</translation>
    </message>
    <message>
        <source>Combine ended</source>
        <translation>Zusammenfügen beendet</translation>
    </message>
    <message>
        <source>Common chunk sizes: FAT32, e-mail, CD, DVD, Blu-ray</source>
        <translation>Übliche Teilgrößen: FAT32, E-Mail, CD, DVD, Blu-ray</translation>
    </message>
    <message>
        <source>Chunk size presets</source>
        <translation>Vorgaben für die Teilgröße</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;MD5</source>
        <translation>&amp;MD5 kopieren</translation>
    </message>
    <message>
        <source>Copy as md5&amp;sum lines</source>
        <translation>Als md5&amp;sum-Zeilen kopieren</translation>
    </message>
    <message>
        <source>&amp;Open containing folder</source>
        <translation>Übergeordneten &amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>%1 + %2 recovery data.</source>
        <translation>%1 + %2 Wiederherstellungsdaten.</translation>
    </message>
    <message>
        <source>Write decimals as in %1</source>
        <translation>Dezimalzahlen schreiben Sie wie %1</translation>
    </message>
    <message>
        <source>The manual is not installed beside %1.</source>
        <translation>Das Handbuch ist neben %1 nicht installiert.</translation>
    </message>
    <message>
        <source>No web browser could be started to show the manual %1.</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um das Handbuch %1 zu zeigen.</translation>
    </message>
    <message>
        <source>Quillmere %1</source>
        <translation>Quillmere %1</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks with their checksums and joins them back, checked.</source>
        <translation>Teilt eine große Datei in nummerierte Teile mit ihren Prüfsummen auf und fügt sie geprüft wieder zusammen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About Quillmere</source>
        <translation>Ü&amp;ber Quillmere</translation>
    </message>
    <message>
        <source>The bytes written so far are kept as %1.partial.</source>
        <translation>Die bisher geschriebenen Bytes bleiben als %1.partial erhalten.</translation>
    </message>
    <message>
        <source>An operation is running. %1 Quit anyway?</source>
        <translation>Ein Vorgang läuft. %1 Trotzdem beenden?</translation>
    </message>
    <message>
        <source>The chunks written so far are kept.</source>
        <translation>Die bisher geschriebenen Teile bleiben erhalten.</translation>
    </message>
    <message>
        <source>The chunks stay as they were.</source>
        <translation>Die Teile bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Über Quillmere</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>Das Protokoll ist leer.</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Protokolldateien (*.log)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Protokoll in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Protokoll speichern...</translation>
    </message>
    <message>
        <source>Listed %1: %2</source>
        <translation>%1 laut Liste: %2</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s) from %1</source>
        <translation>
            <numerusform>%n Datei aus %1 hinzugefügt</numerusform>
            <numerusform>%n Dateien aus %1 hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s).</source>
        <translation>
            <numerusform>%n Datei hinzugefügt.</numerusform>
            <numerusform>%n Dateien hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n parts</source>
        <translation>
            <numerusform>%n Teil</numerusform>
            <numerusform>%n Teile</numerusform>
        </translation>
    </message>
    <message>
        <source>Files cannot be opened while a split or combine runs.</source>
        <translation>Während eines Aufteilens oder Zusammenfügens können keine Dateien geöffnet werden.</translation>
    </message>
    <message>
        <source>Add recover&amp;y data...</source>
        <translation>&amp;Wiederherstellungsdaten hinzufügen...</translation>
    </message>
    <message>
        <source>Add recovery data</source>
        <translation>Wiederherstellungsdaten hinzufügen</translation>
    </message>
    <message>
        <source>Recovery files are written beside the chunks, from which this many chunks, lost or damaged in any mix, can be rebuilt.</source>
        <translation>Neben die Teile werden Wiederherstellungsdateien geschrieben, aus denen sich so viele Teile – verloren oder beschädigt, in beliebiger Mischung – wiederherstellen lassen.</translation>
    </message>
</context>
<context>
    <name>TResultTableModel</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>MD5 checksum</source>
        <translation>MD5-Prüfsumme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
</TS>
