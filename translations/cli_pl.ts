<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Checks that the parts are one complete chunk set, joins them in the order of their numbers and verifies the parts and the result against the checksum list beside them, where there is one.</source>
        <translation>Sprawdza, czy fragmenty tworzą kompletny zestaw, łączy je w kolejności ich numerów i sprawdza fragmenty oraz wynik według listy sum kontrolnych obok nich, jeśli taka jest.</translation>
    </message>
    <message>
        <source>The chunk files, in any order; or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Pliki fragmentów, w dowolnej kolejności; albo jeden folder: jego pliki, tak jak wymienia je „Dodaj folder” w oknie.</translation>
    </message>
    <message>
        <source>Where chunks are missing or damaged and recovery files beside them can rebuild them, repair them first.</source>
        <translation>Jeśli brakuje fragmentów lub są uszkodzone, a pliki odzyskiwania obok nich mogą je odtworzyć, najpierw je napraw.</translation>
    </message>
    <message>
        <source>no parts to combine</source>
        <translation>brak fragmentów do połączenia</translation>
    </message>
    <message>
        <source>Skipped %1: a checksum list is no part; the combine finds it beside the parts.</source>
        <translation>Pominięto %1: lista sum kontrolnych nie jest fragmentem; łączenie znajduje ją obok fragmentów.</translation>
    </message>
    <message>
        <source>no parts to combine, only checksum lists</source>
        <translation>brak fragmentów do połączenia, są tylko listy sum kontrolnych</translation>
    </message>
    <message>
        <source>Recovery files beside the parts can rebuild the missing or damaged chunks: add --repair to rebuild them, then combine.</source>
        <translation>Pliki odzyskiwania obok fragmentów mogą odtworzyć brakujące lub uszkodzone fragmenty: dodaj --repair, aby je odtworzyć, a potem połączyć.</translation>
    </message>
    <message>
        <source>%1 exists; add --force to overwrite it</source>
        <translation>%1 już istnieje; dodaj --force, aby go zastąpić</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>%1: no part files in this folder</source>
        <translation>%1: brak plików fragmentów w tym folderze</translation>
    </message>
    <message>
        <source>%1 is a folder: give one folder or the part files</source>
        <translation>%1 to folder: podaj jeden folder albo pliki fragmentów</translation>
    </message>
    <message>
        <source>Rebuilds missing or damaged chunks in place from the recovery files (PAR2) beside them and checks them against the checksum list. Changes nothing when the damage is more than the recovery data can rebuild.</source>
        <translation>Odtwarza na miejscu brakujące lub uszkodzone fragmenty z plików odzyskiwania (PAR2) obok nich i sprawdza je według listy sum kontrolnych. Niczego nie zmienia, gdy uszkodzenia przekraczają to, co mogą odtworzyć dane odzyskiwania.</translation>
    </message>
    <message>
        <source>Chunk files of one original file, or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Pliki fragmentów jednego pliku oryginalnego albo jeden folder: jego pliki, tak jak wymienia je „Dodaj folder” w oknie.</translation>
    </message>
    <message>
        <source>nothing to repair</source>
        <translation>nie ma czego naprawiać</translation>
    </message>
    <message>
        <source>Cuts FILE into NAME.001, NAME.002, ... with the MD5 of every chunk and writes the checksum list NAME-parts.md5 beside the chunks; NAME is the file name of FILE unless --name gives another.</source>
        <translation>Tnie FILE na NAME.001, NAME.002, … z MD5 każdego fragmentu i zapisuje listę sum kontrolnych NAME-parts.md5 obok fragmentów; NAME to nazwa pliku FILE, chyba że --name podaje inną.</translation>
    </message>
    <message>
        <source>Chunk size: bytes, or a number with K, M or G (1024-based) such as 100M, 1.5G or 700MB, or fat32 (4095 MB, the largest a FAT32 drive takes). Default: 10 MB, as in the window.</source>
        <translation>Rozmiar fragmentu: bajty albo liczba z K, M lub G (podstawa 1024), np. 100M, 1.5G lub 700MB, albo fat32 (4095 MB, najwięcej, ile przyjmie dysk FAT32). Domyślnie: 10 MB, jak w oknie.</translation>
    </message>
    <message>
        <source>Number of chunks, instead of a size.</source>
        <translation>Liczba fragmentów zamiast rozmiaru.</translation>
    </message>
    <message>
        <source>Name the chunks NAME.001, NAME.002, ..., the list NAME-parts.md5 and the recovery files after NAME, a file name without a folder. Default: the file name of FILE.</source>
        <translation>Nazwij fragmenty NAME.001, NAME.002, …, listę NAME-parts.md5 i pliki odzyskiwania od NAME, nazwy pliku bez folderu. Domyślnie: nazwa pliku FILE.</translation>
    </message>
    <message>
        <source>Also write recovery files (PAR2) from which any N lost or damaged chunks can be rebuilt. Default: 0, none.</source>
        <translation>Zapisz też pliki odzyskiwania (PAR2), z których można odtworzyć dowolne N utraconych lub uszkodzonych fragmentów. Domyślnie: 0, żadnych.</translation>
    </message>
    <message>
        <source>no FILE to split</source>
        <translation>brak FILE do podzielenia</translation>
    </message>
    <message>
        <source>one FILE at a time</source>
        <translation>tylko jeden FILE naraz</translation>
    </message>
    <message>
        <source>--recovery takes a whole number of chunks</source>
        <translation>--recovery przyjmuje całkowitą liczbę fragmentów</translation>
    </message>
    <message>
        <source>Add --force to join it anyway.</source>
        <translation>Dodaj --force, aby mimo to go połączyć.</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>Wypisuj tylko błędy.</translation>
    </message>
    <message>
        <source>Print one md5sum line (&quot;&lt;md5&gt;  &lt;name&gt;&quot;) per chunk or part instead of the log.</source>
        <translation>Zamiast dziennika wypisz jeden wiersz md5sum („&lt;md5&gt;  &lt;name&gt;”) na fragment.</translation>
    </message>
    <message>
        <source>Try &apos;quillmere %1 --help&apos;.</source>
        <translation>Spróbuj „quillmere %1 --help”.</translation>
    </message>
    <message>
        <source>Usage: quillmere %1 [options] %2</source>
        <translation>Użycie: quillmere %1 [opcje] %2</translation>
    </message>
    <message>
        <source>Chunk files (checked against the list beside them, or against a list given with them); one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list (*.md5): the chunks it names, beside it.</source>
        <translation>Pliki fragmentów (sprawdzane według listy obok nich lub listy podanej razem z nimi); jeden folder: jego pliki, tak jak wymienia je „Dodaj folder” w oknie; albo jedna lista sum kontrolnych (*.md5): wymienione w niej fragmenty, leżące obok niej.</translation>
    </message>
    <message>
        <source>nothing to verify</source>
        <translation>nie ma czego sprawdzać</translation>
    </message>
    <message>
        <source>more than one checksum list: give one</source>
        <translation>więcej niż jedna lista sum kontrolnych: podaj jedną</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks and combines them back.</source>
        <translation>Dzieli duży plik na numerowane fragmenty i łączy je z powrotem.</translation>
    </message>
    <message>
        <source>Commands for scripts, without a window (see quillmere COMMAND --help):</source>
        <translation>Polecenia dla skryptów, bez okna (zobacz „quillmere COMMAND --help”):</translation>
    </message>
    <message>
        <source>Open the window in this mode: split (the one FILE is the source), combine (the files are the parts, each chunk with its whole set) or verify (as combine, then Verify starts at once).</source>
        <translation>Otwórz okno w tym trybie: split (jedyny FILE jest źródłem), combine (pliki są fragmentami, każdy z całym swoim zestawem) lub verify (jak combine, a potem od razu zaczyna się „Sprawdź”).</translation>
    </message>
    <message>
        <source>One file opens as the source of a split; chunk files (each with its whole set), folders and several files open as the parts of a combine; a checksum list (*.md5) or recovery file (*.par2) opens the set it names and verifies it at once.</source>
        <translation>Jeden plik otwiera się jako źródło podziału; pliki fragmentów (każdy z całym swoim zestawem), foldery i kilka plików otwierają się jako fragmenty do połączenia; lista sum kontrolnych (*.md5) lub plik odzyskiwania (*.par2) otwiera wymieniony w nim zestaw i od razu go sprawdza.</translation>
    </message>
    <message>
        <source>--mode takes split, combine or verify, not &apos;%1&apos;.</source>
        <translation>--mode przyjmuje split, combine lub verify, a nie „%1”.</translation>
    </message>
    <message>
        <source>--mode split takes one file.</source>
        <translation>--mode split przyjmuje jeden plik.</translation>
    </message>
    <message>
        <source>Usage: quillmere [options] [FILE...]</source>
        <translation>Użycie: quillmere [opcje] [FILE...]</translation>
    </message>
    <message>
        <source>Overwrite an existing output, join parts whose sizes break the set&apos;s pattern, and write where the free space looks too small.</source>
        <translation>Zastąp istniejący plik wynikowy, łącz także fragmenty, których rozmiary odbiegają od wzorca zestawu, i zapisuj nawet wtedy, gdy wolnego miejsca wydaje się za mało.</translation>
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
        <translation>Kod wyjścia:
  0    gotowe, a jeśli jest lista sum kontrolnych, także sprawdzone
  1    dane są błędne: nieprawidłowy zestaw fragmentów, niezgodność, brakujący
       lub nieczytelny fragment
  2    polecenie jest błędne: argumenty, rozmiar, brakujące dane wejściowe,
       przeszkadzający plik wynikowy
  3    system zawiódł: brak miejsca, system plików tylko do odczytu, brak
       uprawnień, folder, którego nie da się utworzyć, błąd we/wy przy zapisie
  130  zatrzymano przez Ctrl+C lub SIGTERM
</translation>
    </message>
    <message>
        <source>Replace chunks of the same name in the folder, with their list and recovery files, and write where the free space looks too small.</source>
        <translation>Zastąp fragmenty o tej samej nazwie w folderze wraz z ich listą i plikami odzyskiwania oraz zapisuj nawet wtedy, gdy wolnego miejsca wydaje się za mało.</translation>
    </message>
    <message>
        <source>Add --force to replace it.</source>
        <translation>Dodaj --force, aby go zastąpić.</translation>
    </message>
    <message>
        <source>Add --force to replace them.</source>
        <translation>Dodaj --force, aby je zastąpić.</translation>
    </message>
    <message>
        <source>Add --force to write anyway.</source>
        <translation>Dodaj --force, aby mimo to zapisać.</translation>
    </message>
    <message>
        <source>Checks every chunk that is present against its checksum list, without writing anything: one line per chunk (OK, FAILED, MISSING or NOT LISTED, in English in every language, for scripts) and a summary. The exit status is 0 only when every listed chunk is there and matches.</source>
        <translation>Sprawdza każdy obecny fragment według jego listy sum kontrolnych, niczego nie zapisując: jeden wiersz na fragment (OK, FAILED, MISSING lub NOT LISTED, po angielsku w każdym języku, dla skryptów) i podsumowanie. Kod wyjścia wynosi 0 tylko wtedy, gdy każdy wymieniony fragment jest obecny i się zgadza.</translation>
    </message>
    <message>
        <source>Writes recovery files (PAR2) beside a chunk set that already exists, as a split with --recovery writes them: NAME-recovery.par2 and its volumes. Where a checksum list lies beside the chunks, they are verified against it first and a mismatch writes nothing; without one, the chunks&apos; own MD5s describe them.</source>
        <translation>Zapisuje pliki odzyskiwania (PAR2) obok istniejącego już zestawu fragmentów, tak jak zapisuje je podział z --recovery: NAME-recovery.par2 i jego woluminy. Jeśli obok fragmentów leży lista sum kontrolnych, najpierw są sprawdzane według niej, a niezgodność nie zapisuje niczego; bez listy opisują je własne sumy MD5 fragmentów.</translation>
    </message>
    <message>
        <source>The chunk files of one original file, a complete set; one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list: the chunks it names, beside it.</source>
        <translation>Pliki fragmentów jednego pliku oryginalnego, pełny zestaw; jeden folder: jego pliki, tak jak wymienia je „Dodaj folder” w oknie; albo jedna lista sum kontrolnych: wymienione w niej fragmenty, leżące obok niej.</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files can rebuild: 1 or more.</source>
        <translation>Ile fragmentów, utraconych lub uszkodzonych w dowolnym układzie, mogą odtworzyć pliki odzyskiwania: 1 lub więcej.</translation>
    </message>
    <message>
        <source>Replace recovery files that protect the chunks already, and write where the free space looks too small.</source>
        <translation>Zastąp pliki odzyskiwania, które już chronią fragmenty, oraz zapisuj nawet wtedy, gdy wolnego miejsca wydaje się za mało.</translation>
    </message>
    <message>
        <source>--recovery N is needed, N a whole number of chunks, 1 or more</source>
        <translation>potrzebne jest --recovery N, N całkowita liczba fragmentów, 1 lub więcej</translation>
    </message>
    <message>
        <source>The joined file, or a folder to write it into; - for standard output, the log then on standard error. Default: the original file&apos;s name beside the first part, as the window suggests it.</source>
        <translation>Połączony plik albo folder, do którego ma trafić; - dla standardowego wyjścia, a dziennik wtedy na standardowym wyjściu błędów. Domyślnie: nazwa pliku oryginalnego obok pierwszego fragmentu, jak proponuje okno.</translation>
    </message>
    <message>
        <source>Into standard output or a pipe, send the bytes as the parts are read instead of verifying every part first; a mismatch then ends the stream with an error.</source>
        <translation>Na standardowe wyjście lub do potoku wysyłaj bajty w miarę czytania fragmentów, zamiast najpierw sprawdzać każdy fragment; niezgodność kończy wtedy strumień błędem.</translation>
    </message>
    <message>
        <source>Go on from OUTPUT.partial, which a stopped combine kept: the parts it holds are checked and kept, the rest is appended.</source>
        <translation>Kontynuuj od OUTPUT.partial, zachowanego przez zatrzymane łączenie: zawarte w nim fragmenty są sprawdzane i zachowywane, reszta jest dołączana.</translation>
    </message>
    <message>
        <source>--resume needs an output file; standard output cannot be resumed</source>
        <translation>--resume wymaga pliku wynikowego; standardowego wyjścia nie da się wznowić</translation>
    </message>
    <message>
        <source>Note: %1 holds what a stopped combine wrote; add --resume to go on from it.</source>
        <translation>Uwaga: %1 zawiera to, co zapisało zatrzymane łączenie; dodaj --resume, aby od tego kontynuować.</translation>
    </message>
    <message>
        <source>The file to split; - for standard input, with --name.</source>
        <translation>Plik do podzielenia; - dla standardowego wejścia, z --name.</translation>
    </message>
    <message>
        <source>Folder for the chunks and the list. Default: the folder of FILE, the current folder for standard input.</source>
        <translation>Folder na fragmenty i listę. Domyślnie: folder pliku FILE, dla standardowego wejścia bieżący folder.</translation>
    </message>
    <message>
        <source>Go on from the complete chunks of an unfinished split of FILE at the same size: each is checked against FILE and kept where it matches.</source>
        <translation>Kontynuuj od kompletnych fragmentów niedokończonego podziału FILE o tym samym rozmiarze: każdy jest porównywany z FILE i zachowywany, jeśli się zgadza.</translation>
    </message>
    <message>
        <source>a split of standard input (-) needs --name NAME for its chunks</source>
        <translation>podział standardowego wejścia (-) wymaga --name NAME dla jego fragmentów</translation>
    </message>
    <message>
        <source>--count needs the size of FILE, which standard input (-) does not tell before its end; give --size</source>
        <translation>--count wymaga rozmiaru FILE, którego standardowe wejście (-) nie podaje przed swoim końcem; podaj --size</translation>
    </message>
    <message>
        <source>--resume needs FILE to compare the chunks with; standard input (-) cannot be read again</source>
        <translation>--resume wymaga FILE do porównania fragmentów; standardowego wejścia (-) nie da się przeczytać ponownie</translation>
    </message>
    <message>
        <source>standard output is a terminal: send the joined bytes into a pipe or a file</source>
        <translation>standardowe wyjście jest terminalem: skieruj połączone bajty do potoku lub pliku</translation>
    </message>
    <message>
        <source>standard input is a terminal: send the bytes to split through a pipe or a file</source>
        <translation>standardowe wejście jest terminalem: podaj bajty do podzielenia przez potok lub plik</translation>
    </message>
    <message>
        <source>nothing to protect</source>
        <translation>nie ma czego chronić</translation>
    </message>
</context>
</TS>
