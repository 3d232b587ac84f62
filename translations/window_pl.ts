<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>TMainForm</name>
    <message>
        <source>Select file to split</source>
        <translation>Wybierz plik do podzielenia</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Save combined file as</source>
        <translation>Zapisz połączony plik jako</translation>
    </message>
    <message>
        <source>Files cannot be dropped while a split or combine runs.</source>
        <translation>Nie można upuszczać plików podczas dzielenia ani łączenia.</translation>
    </message>
    <message>
        <source>Only files and folders can be dropped here.</source>
        <translation>Tutaj można upuszczać tylko pliki i foldery.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped; %1 is not one.</source>
        <translation>Można upuszczać tylko pliki z tego komputera; %1 do nich nie należy.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped: it does not exist.</source>
        <translation>Nie można upuścić %1: nie istnieje.</translation>
    </message>
    <message>
        <source>The table is empty.</source>
        <translation>Tabela jest pusta.</translation>
    </message>
    <message>
        <source>Export table to CSV</source>
        <translation>Eksportuj tabelę do CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabelę wyeksportowano do %1</translation>
    </message>
    <message>
        <source>Table exported to %1.</source>
        <translation>Tabelę wyeksportowano do %1.</translation>
    </message>
    <message>
        <source>Listed MD5: %1</source>
        <translation>MD5 z listy: %1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Podziel</translation>
    </message>
    <message>
        <source>&amp;Combine</source>
        <translation>Połą&amp;cz</translation>
    </message>
    <message>
        <source>Source &amp;file:</source>
        <translation>Pl&amp;ik źródłowy:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Prz&amp;eglądaj...</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>F&amp;older docelowy:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Przegląd&amp;aj...</translation>
    </message>
    <message>
        <source>C&amp;hunk name:</source>
        <translation>&amp;Nazwa fragmentów:</translation>
    </message>
    <message>
        <source>By chunk si&amp;ze:</source>
        <translation>&amp;Rozmiar fragmentu:</translation>
    </message>
    <message>
        <source>By &amp;number of chunks:</source>
        <translation>&amp;Liczba fragmentów:</translation>
    </message>
    <message>
        <source>Recover&amp;y:</source>
        <translation>Odzy&amp;skiwanie:</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files written beside the chunks can rebuild; 0 writes none.</source>
        <translation>Ile fragmentów, utraconych lub uszkodzonych w dowolnym układzie, mogą odtworzyć pliki odzyskiwania zapisane obok fragmentów; 0 nie zapisuje żadnych.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Odzyskiwanie</translation>
    </message>
    <message>
        <source>chunk(s)</source>
        <translation>fragm.</translation>
    </message>
    <message>
        <source>Add fol&amp;der...</source>
        <translation>Dodaj &amp;folder...</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>Dodaj p&amp;liki...</translation>
    </message>
    <message>
        <source>&amp;Remove selected</source>
        <translation>&amp;Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Cl&amp;ear list</source>
        <translation>W&amp;yczyść listę</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>Repa&amp;ir</source>
        <translation>&amp;Napraw</translation>
    </message>
    <message>
        <source>O&amp;utput file:</source>
        <translation>Plik wyni&amp;kowy:</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Zapisz j&amp;ako...</translation>
    </message>
    <message>
        <source>Export &amp;table...</source>
        <translation>Eksportuj &amp;tabelę...</translation>
    </message>
    <message>
        <source>Clear lo&amp;g</source>
        <translation>&amp;Wyczyść dziennik</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <translation>Po&amp;dziel</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Gotowy.</translation>
    </message>
    <message>
        <source>Chunk size</source>
        <translation>Rozmiar fragmentu</translation>
    </message>
    <message>
        <source>Chunk size unit</source>
        <translation>Jednostka rozmiaru fragmentu</translation>
    </message>
    <message>
        <source>Number of chunks</source>
        <translation>Liczba fragmentów</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Wskaż plik źródłowy</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Wskaż folder docelowy</translation>
    </message>
    <message>
        <source>Save the combined file as</source>
        <translation>Zapisz połączony plik jako</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>The chunks written or the parts to combine, with size and MD5 checksum</source>
        <translation>Zapisane fragmenty lub fragmenty do połączenia, z rozmiarem i sumą kontrolną MD5</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Every step of every run, with its time</source>
        <translation>Każdy krok każdego uruchomienia, z godziną</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Progress of the running split or combine</source>
        <translation>Postęp trwającego dzielenia lub łączenia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Co&amp;mbine</source>
        <translation>P&amp;ołącz</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zatrzymywanie...</translation>
    </message>
    <message>
        <source>An operation is running. Quit anyway?</source>
        <translation>Trwa operacja. Zakończyć mimo to?</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Nie znaleziono:</translation>
    </message>
    <message>
        <source>Select folder containing parts</source>
        <translation>Wybierz folder zawierający fragmenty</translation>
    </message>
    <message>
        <source>Select part files</source>
        <translation>Wybierz pliki fragmentów</translation>
    </message>
    <message>
        <source>a checksum list is no part; the combine finds it beside the parts</source>
        <translation>lista sum kontrolnych nie jest fragmentem; łączenie znajduje ją obok fragmentów</translation>
    </message>
    <message>
        <source>a recovery file is no part; Repair finds it beside the parts</source>
        <translation>plik odzyskiwania nie jest fragmentem; „Napraw” znajduje go obok fragmentów</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1.</source>
        <translation>Nie udało się uruchomić menedżera plików, aby pokazać %1.</translation>
    </message>
    <message>
        <source>Split ended</source>
        <translation>Podział zakończony</translation>
    </message>
    <message>
        <source>Combine ended</source>
        <translation>Łączenie zakończone</translation>
    </message>
    <message>
        <source>Common chunk sizes: FAT32, e-mail, CD, DVD, Blu-ray</source>
        <translation>Typowe rozmiary fragmentów: FAT32, e-mail, CD, DVD, Blu-ray</translation>
    </message>
    <message>
        <source>Chunk size presets</source>
        <translation>Gotowe rozmiary fragmentów</translation>
    </message>
    <message>
        <source>%1 + %2 recovery data.</source>
        <translation>%1 + %2 danych odzyskiwania.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy &amp;MD5</source>
        <translation>Kopiuj &amp;MD5</translation>
    </message>
    <message>
        <source>Copy as md5&amp;sum lines</source>
        <translation>Kopiuj jako wiersze md5&amp;sum</translation>
    </message>
    <message>
        <source>&amp;Open containing folder</source>
        <translation>&amp;Otwórz folder nadrzędny</translation>
    </message>
    <message>
        <source>Write decimals as in %1</source>
        <translation>Wpisuj ułamki dziesiętne jak w %1</translation>
    </message>
    <message>
        <source>The manual is not installed beside %1.</source>
        <translation>Podręcznik nie jest zainstalowany obok %1.</translation>
    </message>
    <message>
        <source>No web browser could be started to show the manual %1.</source>
        <translation>Nie udało się uruchomić przeglądarki, aby pokazać podręcznik %1.</translation>
    </message>
    <message>
        <source>Quillmere %1</source>
        <translation>Quillmere %1</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks with their checksums and joins them back, checked.</source>
        <translation>Dzieli duży plik na numerowane fragmenty z ich sumami kontrolnymi i łączy je z powrotem, po sprawdzeniu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Podręcznik</translation>
    </message>
    <message>
        <source>&amp;About Quillmere</source>
        <translation>&amp;O programie Quillmere</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>O programie Quillmere</translation>
    </message>
    <message>
        <source>The bytes written so far are kept as %1.partial.</source>
        <translation>Zapisane dotąd bajty zostaną zachowane jako %1.partial.</translation>
    </message>
    <message>
        <source>An operation is running. %1 Quit anyway?</source>
        <translation>Trwa operacja. %1 Zakończyć mimo to?</translation>
    </message>
    <message>
        <source>The chunks written so far are kept.</source>
        <translation>Zapisane dotąd fragmenty zostaną zachowane.</translation>
    </message>
    <message>
        <source>The chunks stay as they were.</source>
        <translation>Fragmenty pozostaną bez zmian.</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>Dziennik jest pusty.</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Zapisz dziennik</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Pliki dziennika (*.log)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Dziennik zapisano w %1.</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Zapisz dziennik...</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Wyczyść dziennik</translation>
    </message>
    <message>
        <source>Listed %1: %2</source>
        <translation>%1 z listy: %2</translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s) from %1</source>
        <translation>
            <numerusform>Dodano %n plik z %1</numerusform>
            <numerusform>Dodano %n pliki z %1</numerusform>
            <numerusform>Dodano %n plików z %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s).</source>
        <translation>
            <numerusform>Dodano %n plik.</numerusform>
            <numerusform>Dodano %n pliki.</numerusform>
            <numerusform>Dodano %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n parts</source>
        <translation>
            <numerusform>%n fragment</numerusform>
            <numerusform>%n fragmenty</numerusform>
            <numerusform>%n fragmentów</numerusform>
        </translation>
    </message>
    <message>
        <source>Files cannot be opened while a split or combine runs.</source>
        <translation>Nie można otwierać plików podczas dzielenia ani łączenia.</translation>
    </message>
    <message>
        <source>Add recover&amp;y data...</source>
        <translation>Dodaj dane odzysk&amp;iwania...</translation>
    </message>
    <message>
        <source>Add recovery data</source>
        <translation>Dodaj dane odzyskiwania</translation>
    </message>
    <message>
        <source>Recovery files are written beside the chunks, from which this many chunks, lost or damaged in any mix, can be rebuilt.</source>
        <translation>Obok fragmentów zapisywane są pliki odzyskiwania, z których można odtworzyć tyle fragmentów, utraconych lub uszkodzonych w dowolnym układzie.</translation>
    </message>
</context>
<context>
    <name>TResultTableModel</name>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>MD5 checksum</source>
        <translation>Suma kontrolna MD5</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
</TS>
