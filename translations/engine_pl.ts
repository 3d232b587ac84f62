<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>ChecksumList</name>
    <message>
        <source>The selected parts do not match the checksum list %1:</source>
        <translation>Wybrane fragmenty nie zgadzają się z listą sum kontrolnych %1:</translation>
    </message>
    <message>
        <source>listed but not selected: %1</source>
        <translation>na liście, ale niewybrane: %1</translation>
    </message>
    <message>
        <source>selected but not listed: %1</source>
        <translation>wybrane, ale nie na liście: %1</translation>
    </message>
    <message>
        <source>Select exactly the chunks that the list names, or remove chunks left from an earlier split, and try again.</source>
        <translation>Wybierz dokładnie te fragmenty, które wymienia lista, albo usuń fragmenty pozostałe po wcześniejszym podziale, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The checksum list %1 lists %2 twice with different checksums: %3 and %4. Correct or remove the list and try again.</source>
        <translation>Lista sum kontrolnych %1 wymienia %2 dwa razy z różnymi sumami kontrolnymi: %3 i %4. Popraw lub usuń listę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The selected parts do not match the recovery files:</source>
        <translation>Wybrane fragmenty nie zgadzają się z plikami odzyskiwania:</translation>
    </message>
    <message numerus="yes">
        <source>The checksum list %1 is %2, larger than any list of %n part(s) can be (%3 at most); it was not read. Remove or rename it and try again.</source>
        <translation>
            <numerusform>Lista sum kontrolnych %1 ma %2, a lista dla %n fragmentu może mieć najwyżej %3; nie została odczytana. Usuń ją lub zmień jej nazwę i spróbuj ponownie.</numerusform>
            <numerusform>Lista sum kontrolnych %1 ma %2, a lista dla %n fragmentów może mieć najwyżej %3; nie została odczytana. Usuń ją lub zmień jej nazwę i spróbuj ponownie.</numerusform>
            <numerusform>Lista sum kontrolnych %1 ma %2, a lista dla %n fragmentów może mieć najwyżej %3; nie została odczytana. Usuń ją lub zmień jej nazwę i spróbuj ponownie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChunkPlan</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Specify exactly one of chunk size or chunk count.</source>
        <translation>Podaj albo rozmiar fragmentu, albo liczbę fragmentów, nie oba naraz.</translation>
    </message>
    <message>
        <source>The input file is empty; nothing to split.</source>
        <translation>Plik wejściowy jest pusty; nie ma czego dzielić.</translation>
    </message>
    <message>
        <source>Cannot create %1 chunks from a %2-byte file.</source>
        <translation>Nie można utworzyć tylu fragmentów (%1) z pliku o rozmiarze %2 B.</translation>
    </message>
</context>
<context>
    <name>ChunkSet</name>
    <message>
        <source>&apos;%1&apos; is not a chunk file (no numeric extension).</source>
        <translation>„%1” nie jest plikiem fragmentu (brak rozszerzenia liczbowego).</translation>
    </message>
    <message>
        <source>The files are chunks of more than one original file (&apos;%1&apos; and &apos;%2&apos;).</source>
        <translation>Pliki są fragmentami więcej niż jednego pliku oryginalnego („%1” i „%2”).</translation>
    </message>
    <message>
        <source>Chunk %1 is given twice.</source>
        <translation>Fragment %1 podano dwa razy.</translation>
    </message>
    <message>
        <source>%1 names no chunk files.</source>
        <translation>%1 nie wymienia żadnych plików fragmentów.</translation>
    </message>
    <message>
        <source>None of the chunks that %1 names is in %2.</source>
        <translation>Żaden z fragmentów wymienionych w %1 nie znajduje się w %2.</translation>
    </message>
    <message>
        <source>, ... and %1 more</source>
        <translation>, … i jeszcze %1</translation>
    </message>
    <message>
        <source>No part files were selected.</source>
        <translation>Nie wybrano żadnych plików fragmentów.</translation>
    </message>
    <message>
        <source>These selected file(s) are not numbered chunks and don&apos;t belong to the set:</source>
        <translation>Te wybrane pliki nie są numerowanymi fragmentami i nie należą do zestawu:</translation>
    </message>
    <message>
        <source>Remove them and try again.</source>
        <translation>Usuń je i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The selected chunks belong to more than one original file:</source>
        <translation>Wybrane fragmenty należą do więcej niż jednego pliku oryginalnego:</translation>
    </message>
    <message>
        <source>Combine one set at a time.</source>
        <translation>Łącz jeden zestaw naraz.</translation>
    </message>
    <message>
        <source>Duplicate chunk number %1 was selected:</source>
        <translation>Fragment o numerze %1 wybrano dwa razy:</translation>
    </message>
    <message>
        <source>The chunk sequence must start at .001, but the lowest chunk found is %1.</source>
        <translation>Ciąg fragmentów musi zaczynać się od .001, ale najniższy znaleziony fragment to %1.</translation>
    </message>
    <message>
        <source>The first part (.001) is missing.</source>
        <translation>Brakuje pierwszego fragmentu (.001).</translation>
    </message>
    <message>
        <source>The chunk set is incomplete. Expected .001 through %1 (%2 parts) but these are missing:</source>
        <translation>Zestaw fragmentów jest niekompletny. Oczekiwano fragmentów od .001 do %1 (łącznie: %2), ale brakuje tych:</translation>
    </message>
</context>
<context>
    <name>ChunkSizes</name>
    <message>
        <source>Enter a valid chunk size.</source>
        <translation>Wpisz prawidłowy rozmiar fragmentu.</translation>
    </message>
    <message>
        <source>Enter a valid number of chunks.</source>
        <translation>Wpisz prawidłową liczbę fragmentów.</translation>
    </message>
    <message>
        <source>FAT32 drive (largest file 4 GB)</source>
        <translation>Dysk FAT32 (największy plik 4 GB)</translation>
    </message>
    <message>
        <source>E-mail attachment (25 MB limit)</source>
        <translation>Załącznik e-mail (limit 25 MB)</translation>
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
        <translation>Wybierz plik źródłowy, aby zobaczyć fragmenty, które utworzy podział.</translation>
    </message>
    <message>
        <source>The source file does not exist.</source>
        <translation>Plik źródłowy nie istnieje.</translation>
    </message>
    <message>
        <source>Source %1: 1 chunk(s) of %2.</source>
        <translation>Źródło %1: 1 fragment o rozmiarze %2.</translation>
    </message>
    <message>
        <source>Names go past .999.</source>
        <translation>Nazwy wychodzą poza .999.</translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2.</source>
        <translation>
            <numerusform>Źródło %1: %n fragment o rozmiarze %2.</numerusform>
            <numerusform>Źródło %1: %n fragmenty o rozmiarze %2.</numerusform>
            <numerusform>Źródło %1: %n fragmentów o rozmiarze %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2, the last %3.</source>
        <translation>
            <numerusform>Źródło %1: %n fragment o rozmiarze %2, ostatni %3.</numerusform>
            <numerusform>Źródło %1: %n fragmenty o rozmiarze %2, ostatni %3.</numerusform>
            <numerusform>Źródło %1: %n fragmentów o rozmiarze %2, ostatni %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>Output file must differ from the parts.</source>
        <translation>Plik wynikowy musi być inny niż fragmenty.</translation>
    </message>
    <message>
        <source>The output must differ from the checksum list %1, which is read to check the parts. Choose another output file name.</source>
        <translation>Plik wynikowy musi być inny niż lista sum kontrolnych %1, która jest odczytywana, aby sprawdzić fragmenty. Wybierz inną nazwę pliku wynikowego.</translation>
    </message>
    <message>
        <source>Verified: the output matches %1.</source>
        <translation>Sprawdzono: plik wynikowy zgadza się z %1.</translation>
    </message>
    <message>
        <source>%1 is %2 where the parts before it are %3: it may be cut short.</source>
        <translation>%1 ma %2, a poprzednie fragmenty mają %3: może być obcięty.</translation>
    </message>
    <message>
        <source>Not verified: there is no checksum list beside the parts, so the joined file could not be checked.</source>
        <translation>Nie sprawdzono: obok fragmentów nie ma listy sum kontrolnych, więc nie można było sprawdzić połączonego pliku.</translation>
    </message>
    <message>
        <source>Not verified: %1 names neither these parts nor their original file, so the joined file could not be checked.</source>
        <translation>Nie sprawdzono: %1 nie wymienia ani tych fragmentów, ani ich pliku oryginalnego, więc nie można było sprawdzić połączonego pliku.</translation>
    </message>
    <message>
        <source>The last part is as large as the others: chunks after it, if there were any, would not be noticed.</source>
        <translation>Ostatni fragment jest tak duży jak pozostałe: fragmenty po nim, gdyby jakieś były, nie zostałyby zauważone.</translation>
    </message>
    <message>
        <source>These chunks are missing: %1.</source>
        <translation>Brakuje tych fragmentów: %1.</translation>
    </message>
    <message>
        <source>Recovery files beside the parts may rebuild the missing or damaged chunks. Repair the chunks, then combine them?</source>
        <translation>Pliki odzyskiwania obok fragmentów mogą odtworzyć brakujące lub uszkodzone fragmenty. Naprawić fragmenty, a potem je połączyć?</translation>
    </message>
    <message>
        <source>Choose an output file name.</source>
        <translation>Wybierz nazwę pliku wynikowego.</translation>
    </message>
    <message>
        <source>Invalid chunk set.</source>
        <translation>Nieprawidłowy zestaw fragmentów.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: an output of that name would store nothing. Choose another output file name.</source>
        <translation>„%1” to nazwa urządzenia w systemie Windows: plik wynikowy o tej nazwie niczego by nie zapisał. Wybierz inną nazwę pliku wynikowego.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists. Overwrite?</source>
        <translation>„%1” już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Combining...</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Note: %1 names neither these parts nor their original file; it is not used.</source>
        <translation>Uwaga: %1 nie wymienia ani tych fragmentów, ani ich pliku oryginalnego; nie jest używana.</translation>
    </message>
    <message>
        <source>Checking against %1.</source>
        <translation>Sprawdzanie według %1.</translation>
    </message>
    <message>
        <source>Note: %1 names the original file &apos;%2&apos;; the output is named &apos;%3&apos;.</source>
        <translation>Uwaga: %1 wymienia plik oryginalny „%2”; plik wynikowy nazywa się „%3”.</translation>
    </message>
    <message>
        <source>Combine aborted by user.</source>
        <translation>Łączenie przerwane przez użytkownika.</translation>
    </message>
    <message>
        <source>Appended %1  (%2)</source>
        <translation>Dołączono %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. Partial output at %1.</source>
        <translation>Zatrzymano. Częściowy plik wynikowy: %1.</translation>
    </message>
    <message>
        <source>Done. %1 written to %2.</source>
        <translation>Gotowe. Zapisano %1 w %2.</translation>
    </message>
    <message>
        <source>Combine complete. Output md5=%1  (%2)</source>
        <translation>Łączenie zakończone. md5 pliku wynikowego=%1  (%2)</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;: the existing file is as it was.</source>
        <translation>Niczego nie zapisano pod nazwą „%1”: istniejący plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;.</source>
        <translation>Niczego nie zapisano pod nazwą „%1”.</translation>
    </message>
    <message>
        <source>Join anyway?</source>
        <translation>Połączyć mimo to?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>„%1” wymaga %2, a wolne miejsce na %4 to %3.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files: they give it %2 bytes, %3 were read.</source>
        <translation>%1 nie zgadza się z plikami odzyskiwania: podają %2 B, a odczytano %3.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files (listed md5=%2, read md5=%3).</source>
        <translation>%1 nie zgadza się z plikami odzyskiwania (podane md5=%2, odczytane md5=%3).</translation>
    </message>
    <message>
        <source>%1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>%1 nie zgadza się z listą sum kontrolnych %2 (%3 z listy=%4, odczytane %3=%5).</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2: it gives %3 bytes, %4 were written.</source>
        <translation>Połączony plik %1 nie zgadza się z listą sum kontrolnych %2: podaje %3 B, a zapisano %4.</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>Połączony plik %1 nie zgadza się z listą sum kontrolnych %2 (%3 z listy=%4, odczytane %3=%5).</translation>
    </message>
    <message>
        <source>Checking against the recovery files.</source>
        <translation>Sprawdzanie według plików odzyskiwania.</translation>
    </message>
    <message>
        <source>Done, not verified: no checksums beside the parts. %1 written to %2.</source>
        <translation>Gotowe, nie sprawdzono: obok fragmentów nie ma sum kontrolnych. Zapisano %1 w %2.</translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match the recovery files.</source>
        <translation>
            <numerusform>Sprawdzono: %n fragment zgadza się z plikami odzyskiwania.</numerusform>
            <numerusform>Sprawdzono: wszystkie %n fragmenty zgadzają się z plikami odzyskiwania.</numerusform>
            <numerusform>Sprawdzono: wszystkich %n fragmentów zgadza się z plikami odzyskiwania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) and the output match %1.</source>
        <translation>
            <numerusform>Sprawdzono: %n fragment i plik wynikowy zgadzają się z %1.</numerusform>
            <numerusform>Sprawdzono: wszystkie %n fragmenty i plik wynikowy zgadzają się z %1.</numerusform>
            <numerusform>Sprawdzono: wszystkich %n fragmentów i plik wynikowy zgadzają się z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match %1; it has no line for the output.</source>
        <translation>
            <numerusform>Sprawdzono: %n fragment zgadza się z %1; lista nie ma wiersza dla pliku wynikowego.</numerusform>
            <numerusform>Sprawdzono: wszystkie %n fragmenty zgadzają się z %1; lista nie ma wiersza dla pliku wynikowego.</numerusform>
            <numerusform>Sprawdzono: wszystkich %n fragmentów zgadza się z %1; lista nie ma wiersza dla pliku wynikowego.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combining %n part(s) into &apos;%1&apos; (order by numeric extension).</source>
        <translation>
            <numerusform>Łączenie %n fragmentu w „%1” (w kolejności rozszerzeń liczbowych).</numerusform>
            <numerusform>Łączenie %n fragmentów w „%1” (w kolejności rozszerzeń liczbowych).</numerusform>
            <numerusform>Łączenie %n fragmentów w „%1” (w kolejności rozszerzeń liczbowych).</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying every part before the first byte goes out.</source>
        <translation>Sprawdzanie każdego fragmentu przed wysłaniem pierwszego bajtu.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to %1.</source>
        <translation>Zatrzymano. Nic nie zapisano do %1.</translation>
    </message>
    <message>
        <source>Checking the %1 that %2 holds.</source>
        <translation>Sprawdzanie %1 zawartych w %2.</translation>
    </message>
    <message>
        <source>%1 does not match from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 nie zgadza się od %2: ostatnie %3 zostają odcięte i połączone ponownie.</translation>
    </message>
    <message>
        <source>%1 ends inside a part from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 kończy się w środku fragmentu od %2: ostatnie %3 zostają odcięte i połączone ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming after %n part(s) (%1) that match.</source>
        <translation>
            <numerusform>Wznawianie po %n zgodnym fragmencie (%1).</numerusform>
            <numerusform>Wznawianie po %n zgodnych fragmentach (%1).</numerusform>
            <numerusform>Wznawianie po %n zgodnych fragmentach (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)</source>
        <translation>Zachowano %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. %1 sent to %2.</source>
        <translation>Zatrzymano. Wysłano %1 do %2.</translation>
    </message>
    <message>
        <source>%1 bytes of the joined file were already sent to %2: what it got is incomplete.</source>
        <translation>Do %2 wysłano już %1 bajtów połączonego pliku: to, co otrzymało, jest niekompletne.</translation>
    </message>
    <message>
        <source>Nothing was sent to %1.</source>
        <translation>Nic nie wysłano do %1.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>MD5: %1 code, up to %2 streams side by side; %3 for one</source>
        <translation>MD5: kod %1, do %2 strumieni równolegle; %3 dla jednego</translation>
    </message>
    <message>
        <source>GF(2^16): %1</source>
        <translation>GF(2^16): %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Wątki: %1</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the name is reserved for a device by Windows</source>
        <translation>Windows rezerwuje tę nazwę dla urządzenia</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>inny program otworzył go do zapisu</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was read.</source>
        <translation>Plik „%1” zmienił się podczas odczytu.</translation>
    </message>
    <message>
        <source>Unable to list folder &quot;%1&quot;: %2</source>
        <translation>Nie można wyświetlić zawartości folderu „%1”: %2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć folderu „%1”: %2</translation>
    </message>
    <message>
        <source>the system took none of the bytes</source>
        <translation>system nie przyjął ani jednego bajtu</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The name of &apos;%1&apos; in %2 is not valid UTF-8: it cannot be represented as text, so Quillmere cannot reach it by that name. Rename it and try again.</source>
        <translation>Nazwa „%1” w %2 nie jest prawidłowym UTF-8: nie da się jej przedstawić jako tekstu, więc Quillmere nie może dotrzeć do pliku pod tą nazwą. Zmień nazwę i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>FolderParts</name>
    <message>
        <source>Skipped %1: %2.</source>
        <translation>Pominięto %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>a pipe, not a regular file</source>
        <translation>potok, a nie zwykły plik</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>urządzenie, a nie zwykły plik</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>a link to a file that does not exist</source>
        <translation>dowiązanie do pliku, który nie istnieje</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>jego nazwa nie jest prawidłowym UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) not named like chunks, such as %1.</source>
        <translation>
            <numerusform>Pominięto %n plik o nazwie innej niż nazwy fragmentów, np. %1.</numerusform>
            <numerusform>Pominięto %n pliki o nazwach innych niż nazwy fragmentów, np. %1.</numerusform>
            <numerusform>Pominięto %n plików o nazwach innych niż nazwy fragmentów, np. %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n chunk(s) of the set of %1 from %2</source>
        <translation>
            <numerusform>Dodano %n fragment zestawu %1 z %2</numerusform>
            <numerusform>Dodano %n fragmenty zestawu %1 z %2</numerusform>
            <numerusform>Dodano %n fragmentów zestawu %1 z %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Jobs</name>
    <message>
        <source>Add the part files or a folder first.</source>
        <translation>Najpierw dodaj pliki fragmentów lub folder.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>BŁĄD: %1</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Błąd.</translation>
    </message>
    <message>
        <source>Write anyway?</source>
        <translation>Zapisać mimo to?</translation>
    </message>
    <message>
        <source>Chunks of %1 do not fit on %2: a FAT32 drive stores no file of 4 GiB or more. Choose 4095 MB (fat32) or less.</source>
        <translation>Fragmenty o rozmiarze %1 nie zmieszczą się na %2: dysk FAT32 nie przyjmuje plików o rozmiarze 4 GiB lub większym. Wybierz 4095 MB (fat32) lub mniej.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 left</source>
        <translation>pozostało %1</translation>
    </message>
</context>
<context>
    <name>Protect</name>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Plik odzyskiwania „%1” miałby %2 zn., a nazwy plików mogą mieć najwyżej %3 zn.</translation>
    </message>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Plik odzyskiwania „%1” miałby %2 B, a nazwy plików mogą mieć najwyżej %3 B.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>Recovery files for the chunks of %1 exist in %2: %3.</source>
        <translation>Pliki odzyskiwania dla fragmentów %1 już istnieją w %2: %3.</translation>
    </message>
    <message>
        <source>The recovery data for %1 needs %2, %3 is free on %4.</source>
        <translation>Dane odzyskiwania dla %1 wymagają %2, a wolne miejsce na %4 to %3.</translation>
    </message>
    <message numerus="yes">
        <source>Writing recovery data for the %n chunk(s) of %1.</source>
        <translation>
            <numerusform>Zapisywanie danych odzyskiwania dla %n fragmentu %1.</numerusform>
            <numerusform>Zapisywanie danych odzyskiwania dla %n fragmentów %1.</numerusform>
            <numerusform>Zapisywanie danych odzyskiwania dla %n fragmentów %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding recovery data aborted by user; nothing was written.</source>
        <translation>Dodawanie danych odzyskiwania przerwane przez użytkownika; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written.</source>
        <translation>Zatrzymano. Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Done. Recovery data written.</source>
        <translation>Gotowe. Zapisano dane odzyskiwania.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n earlier recovery file(s) of these chunks.</source>
        <translation>
            <numerusform>Usunięto %n wcześniejszy plik odzyskiwania tych fragmentów.</numerusform>
            <numerusform>Usunięto %n wcześniejsze pliki odzyskiwania tych fragmentów.</numerusform>
            <numerusform>Usunięto %n wcześniejszych plików odzyskiwania tych fragmentów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chunks do not match %1; no recovery data was written.</source>
        <translation>Fragmenty nie zgadzają się z %1; nie zapisano danych odzyskiwania.</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Zastąpić je?</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Writing recovery data...</source>
        <translation>Zapisywanie danych odzyskiwania…</translation>
    </message>
    <message>
        <source>Removed the recovery files of an earlier split of %1; they would not match the new chunks.</source>
        <translation>Usunięto pliki odzyskiwania z wcześniejszego podziału pliku %1; nie pasowałyby do nowych fragmentów.</translation>
    </message>
    <message>
        <source>The chunk &quot;%1&quot; changed after it was written.</source>
        <translation>Fragment „%1” zmienił się po zapisaniu.</translation>
    </message>
    <message>
        <source>Recovery data cannot name the file &quot;%1&quot;.</source>
        <translation>Dane odzyskiwania nie mogą zawierać nazwy pliku „%1”.</translation>
    </message>
    <message>
        <source>Recovery data cannot protect two identical files named &quot;%1&quot;.</source>
        <translation>Dane odzyskiwania nie mogą chronić dwóch identycznych plików o nazwie „%1”.</translation>
    </message>
    <message>
        <source>Recovery data cannot cover these chunks: they would be cut into %1 pieces, more than the %2 the format allows.</source>
        <translation>Dane odzyskiwania nie mogą objąć tych fragmentów: zostałyby pocięte na zbyt wiele kawałków (%1), więcej niż %2, na które pozwala format.</translation>
    </message>
    <message>
        <source>The data of &quot;%1&quot; differs from its first 16 KiB read before.</source>
        <translation>Dane pliku „%1” różnią się od jego pierwszych 16 KiB odczytanych wcześniej.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message>
        <source>Recovery data needs at least one chunk.</source>
        <translation>Dane odzyskiwania wymagają co najmniej jednego fragmentu.</translation>
    </message>
    <message>
        <source>Recovery data can protect at most %1 chunks; this split has %2.</source>
        <translation>Dane odzyskiwania mogą chronić najwyżej %1 fragmentów; ten podział ma %2.</translation>
    </message>
    <message>
        <source>The number of chunks that recovery data can rebuild must be at least 1.</source>
        <translation>Liczba fragmentów, które mogą odtworzyć dane odzyskiwania, musi wynosić co najmniej 1.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunk.</source>
        <translation>Dane odzyskiwania nie mogą odtworzyć tylu fragmentów (%1), gdy podział ma %2 fragment.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunks.</source>
        <translation>Dane odzyskiwania nie mogą odtworzyć tylu fragmentów (%1), gdy podział ma ich tylko %2.</translation>
    </message>
    <message>
        <source>Recovery data can rebuild at most %1 chunks.</source>
        <translation>Dane odzyskiwania mogą odtworzyć najwyżej tyle fragmentów: %1.</translation>
    </message>
    <message>
        <source>Recovery data cannot protect chunks that are all empty.</source>
        <translation>Dane odzyskiwania nie mogą chronić fragmentów, które są wszystkie puste.</translation>
    </message>
    <message>
        <source>%1 chunk&apos;s worth</source>
        <translation>równowartość %1 fragmentu</translation>
    </message>
    <message>
        <source>%1 chunks&apos; worth</source>
        <translation>równowartość %1 fragmentów</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; changed while it was read.</source>
        <translation>Plik odzyskiwania „%1” zmienił się podczas odczytu.</translation>
    </message>
    <message>
        <source>The rebuilt file &quot;%1&quot; does not match the recovery data: the files changed while they were repaired. Nothing was changed.</source>
        <translation>Odtworzony plik „%1” nie zgadza się z danymi odzyskiwania: pliki zmieniły się podczas naprawy. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Too much damage to repair at once: %1 of data to rebuild, more than the %2 one repair can solve. Nothing was changed.</source>
        <translation>Zbyt wiele uszkodzeń, by naprawić je naraz: do odtworzenia jest %1 danych, a jedna naprawa może rozwiązać najwyżej %2. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunk. Nothing was changed.</source>
        <translation>Te pliki odzyskiwania nie mogą naprawić tych uszkodzeń: żadne połączenie ich danych odzyskiwania nie odtwarza %1 brakującego lub uszkodzonego fragmentu. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunks. Nothing was changed.</source>
        <translation>Te pliki odzyskiwania nie mogą naprawić tych uszkodzeń: żadne połączenie ich danych odzyskiwania nie odtwarza brakujących lub uszkodzonych fragmentów (%1). Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunk is missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Zbyt wiele uszkodzeń, by je naprawić: brakuje %1 fragmentu albo jest on uszkodzony, do odtworzenia jest %2 danych, a dane odzyskiwania mogą odtworzyć tylko %3. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunks are missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Zbyt wiele uszkodzeń, by je naprawić: brakujące lub uszkodzone fragmenty: %1, do odtworzenia jest %2 danych, a dane odzyskiwania mogą odtworzyć tylko %3. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of their set (its main packet is damaged or missing).</source>
        <translation>Plikom odzyskiwania brakuje opisu ich zestawu (jego główny pakiet jest uszkodzony lub go brakuje).</translation>
    </message>
    <message>
        <source>The recovery files describe more files than the format allows.</source>
        <translation>Pliki odzyskiwania opisują więcej plików, niż pozwala format.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of a file they protect (its packets are damaged or missing).</source>
        <translation>Plikom odzyskiwania brakuje opisu pliku, który chronią (jego pakiety są uszkodzone lub ich brakuje).</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot;, which is not a plain file name in their folder.</source>
        <translation>Pliki odzyskiwania wymieniają „%1”, co nie jest zwykłą nazwą pliku w ich folderze.</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot; twice.</source>
        <translation>Pliki odzyskiwania wymieniają „%1” dwa razy.</translation>
    </message>
    <message>
        <source>The recovery files describe &quot;%1&quot; inconsistently.</source>
        <translation>Pliki odzyskiwania opisują „%1” niespójnie.</translation>
    </message>
    <message>
        <source>The recovery files describe more data than the format allows.</source>
        <translation>Pliki odzyskiwania opisują więcej danych, niż pozwala format.</translation>
    </message>
    <message>
        <source>No recovery data was found in these files.</source>
        <translation>W tych plikach nie znaleziono danych odzyskiwania.</translation>
    </message>
    <message>
        <source>The recovery files are damaged: their slices of %1 bytes are larger than any file they describe.</source>
        <translation>Pliki odzyskiwania są uszkodzone: ich bloki po %1 B są większe niż każdy opisywany przez nie plik.</translation>
    </message>
    <message numerus="yes">
        <source>The recovery data can rebuild the %n missing or damaged chunk(s).</source>
        <translation>
            <numerusform>Dane odzyskiwania mogą odtworzyć %n brakujący lub uszkodzony fragment.</numerusform>
            <numerusform>Dane odzyskiwania mogą odtworzyć %n brakujące lub uszkodzone fragmenty.</numerusform>
            <numerusform>Dane odzyskiwania mogą odtworzyć %n brakujących lub uszkodzonych fragmentów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recovery data for any %n lost or damaged chunk(s) written to %1 (%2).</source>
        <translation>
            <numerusform>Dane odzyskiwania dla dowolnego %n utraconego lub uszkodzonego fragmentu zapisano w %1 (%2).</numerusform>
            <numerusform>Dane odzyskiwania dla dowolnych %n utraconych lub uszkodzonych fragmentów zapisano w %1 (%2).</numerusform>
            <numerusform>Dane odzyskiwania dla dowolnych %n utraconych lub uszkodzonych fragmentów zapisano w %1 (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repair</name>
    <message>
        <source>There are no recovery files for the chunks of %1 beside them in %2.</source>
        <translation>Obok fragmentów %1 w %2 nie ma dla nich plików odzyskiwania.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Done. Nothing to repair.</source>
        <translation>Gotowe. Nie ma czego naprawiać.</translation>
    </message>
    <message>
        <source>Repairing...</source>
        <translation>Naprawianie…</translation>
    </message>
    <message>
        <source>The rebuilt %1 does not match the checksum list (listed md5=%2, read md5=%3).</source>
        <translation>Odtworzony fragment %1 nie zgadza się z listą sum kontrolnych (md5 z listy=%2, odczytane md5=%3).</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2</source>
        <translation>Odtworzono %1  md5=%2</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2 (matches the checksum list)</source>
        <translation>Odtworzono %1  md5=%2 (zgodny z listą sum kontrolnych)</translation>
    </message>
    <message>
        <source>Repair aborted by user; nothing was changed.</source>
        <translation>Naprawa przerwana przez użytkownika; niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was changed.</source>
        <translation>Zatrzymano. Niczego nie zmieniono.</translation>
    </message>
    <message numerus="yes">
        <source>Checking the %n chunk(s) of %1 against their recovery data.</source>
        <translation>
            <numerusform>Sprawdzanie %n fragmentu %1 według jego danych odzyskiwania.</numerusform>
            <numerusform>Sprawdzanie %n fragmentów %1 według ich danych odzyskiwania.</numerusform>
            <numerusform>Sprawdzanie %n fragmentów %1 według ich danych odzyskiwania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n chunk(s) are intact; nothing to repair.</source>
        <translation>
            <numerusform>%n fragment jest nienaruszony; nie ma czego naprawiać.</numerusform>
            <numerusform>Wszystkie %n fragmenty są nienaruszone; nie ma czego naprawiać.</numerusform>
            <numerusform>Wszystkich %n fragmentów jest nienaruszonych; nie ma czego naprawiać.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) rebuilt.</source>
        <translation>
            <numerusform>Gotowe. Odtworzono %n fragment.</numerusform>
            <numerusform>Gotowe. Odtworzono %n fragmenty.</numerusform>
            <numerusform>Gotowe. Odtworzono %n fragmentów.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be replaced (%2): the rebuilt chunk is beside it as %3.</source>
        <translation>Nie można zastąpić %1 (%2): odbudowany fragment leży obok jako %3.</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>Resume the stopped combine from %1?</source>
        <translation>Wznowić zatrzymane łączenie od %1?</translation>
    </message>
    <message>
        <source>Resume the stopped split from %1?</source>
        <translation>Wznowić zatrzymany podział od %1?</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Zacznij od nowa</translation>
    </message>
</context>
<context>
    <name>SetChecksums</name>
    <message>
        <source>the recovery files</source>
        <translation>pliki odzyskiwania</translation>
    </message>
</context>
<context>
    <name>SizeArgument</name>
    <message>
        <source>invalid chunk size &apos;%1&apos;: %2</source>
        <translation>nieprawidłowy rozmiar fragmentu „%1”: %2</translation>
    </message>
    <message>
        <source>give bytes, or a number with K, M or G (1024-based), or fat32</source>
        <translation>podaj bajty albo liczbę z K, M lub G (podstawa 1024), albo fat32</translation>
    </message>
    <message>
        <source>bytes come whole; give a unit for a fraction</source>
        <translation>bajty podaje się w całości; dla ułamka podaj jednostkę</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duży</translation>
    </message>
    <message>
        <source>a chunk holds at least 1 byte</source>
        <translation>fragment zawiera co najmniej 1 bajt</translation>
    </message>
    <message>
        <source>invalid number of chunks &apos;%1&apos;: give a whole number of at least 1</source>
        <translation>nieprawidłowa liczba fragmentów „%1”: podaj liczbę całkowitą nie mniejszą niż 1</translation>
    </message>
    <message>
        <source>write decimals with a point, as in %1</source>
        <translation>ułamki dziesiętne zapisuj z kropką, jak w %1</translation>
    </message>
</context>
<context>
    <name>Split</name>
    <message>
        <source>Note: could not look for older chunks: %1</source>
        <translation>Uwaga: nie udało się poszukać starszych fragmentów: %1</translation>
    </message>
    <message>
        <source>the chunk would overwrite the source file (it is a link to it).</source>
        <translation>fragment nadpisałby plik źródłowy (jest do niego dowiązaniem).</translation>
    </message>
    <message>
        <source>Please choose a valid source file.</source>
        <translation>Wybierz prawidłowy plik źródłowy.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: chunks of that name would store nothing. Choose another chunk name.</source>
        <translation>„%1” to nazwa urządzenia w systemie Windows: fragmenty o tej nazwie niczego by nie zapisały. Wybierz inną nazwę fragmentów.</translation>
    </message>
    <message>
        <source>This will create %1 chunks, exceeding the 3-digit extension range (.999). Extensions above 999 will use 4+ digits. Continue?</source>
        <translation>Liczba fragmentów wyniesie %1, więcej, niż mieszczą rozszerzenia trzycyfrowe (.999). Rozszerzenia powyżej 999 będą miały 4 lub więcej cyfr. Kontynuować?</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Dzielenie…</translation>
    </message>
    <message>
        <source>Split aborted by user.</source>
        <translation>Dzielenie przerwane przez użytkownika.</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3</source>
        <translation>Utworzono %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Checksums written to %1 (source md5=%2)</source>
        <translation>Sumy kontrolne zapisano w %1 (md5 źródła=%2)</translation>
    </message>
    <message>
        <source>Enter a chunk name.</source>
        <translation>Wpisz nazwę fragmentów.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name: &apos;.&apos; and &apos;..&apos; name folders.</source>
        <translation>Nazwa fragmentów „%1” musi być nazwą pliku: „.” i „..” oznaczają foldery.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;\&apos;, &apos;/&apos; or &apos;:&apos;.</source>
        <translation>Nazwa fragmentów „%1” musi być nazwą pliku bez folderu: nie może zawierać „\”, „/” ani „:”.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;/&apos;.</source>
        <translation>Nazwa fragmentów „%1” musi być nazwą pliku bez folderu: nie może zawierać „/”.</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Wybierz krótszą nazwę fragmentów: „%1” miałaby %2 zn., a nazwy plików mogą mieć najwyżej %3 zn.</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Wybierz krótszą nazwę fragmentów: „%1” miałaby %2 B, a nazwy plików mogą mieć najwyżej %3 B.</translation>
    </message>
    <message>
        <source>%1 chunk of %2 exists in %3.</source>
        <translation>%1 fragment %2 już istnieje w %3.</translation>
    </message>
    <message>
        <source>%1 chunks of %2 exist in %3.</source>
        <translation>Fragmenty %2 (%1) już istnieją w %3.</translation>
    </message>
    <message>
        <source>Removed the earlier split&apos;s list %1.</source>
        <translation>Usunięto listę %1 z wcześniejszego podziału.</translation>
    </message>
    <message>
        <source>%1 is complete.</source>
        <translation>Fragment %1 jest kompletny.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete.</source>
        <translation>Fragmenty od %1 do %2 są kompletne.</translation>
    </message>
    <message>
        <source>%1 is incomplete and could not be removed: %2</source>
        <translation>Fragment %1 jest niekompletny i nie udało się go usunąć: %2</translation>
    </message>
    <message>
        <source>No chunk is complete; the incomplete %1 was removed.</source>
        <translation>Żaden fragment nie jest kompletny; niekompletny fragment %1 został usunięty.</translation>
    </message>
    <message>
        <source>%1 is complete; the incomplete %2 was removed.</source>
        <translation>Fragment %1 jest kompletny; niekompletny fragment %2 został usunięty.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete; the incomplete %3 was removed.</source>
        <translation>Fragmenty od %1 do %2 są kompletne; niekompletny fragment %3 został usunięty.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Zastąpić go?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Zastąpić je?</translation>
    </message>
    <message>
        <source>The split of &apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>Podział „%1” wymaga %2, a wolne miejsce na %4 to %3.</translation>
    </message>
    <message numerus="yes">
        <source>Note: %n older chunk file(s) of %1 numbered above %2 remain in %3; they are not in the new list.</source>
        <translation>
            <numerusform>Uwaga: %n starszy plik fragmentu %1 o numerze powyżej %2 pozostaje w %3; nie ma go na nowej liście.</numerusform>
            <numerusform>Uwaga: %n starsze pliki fragmentów %1 o numerach powyżej %2 pozostają w %3; nie ma ich na nowej liście.</numerusform>
            <numerusform>Uwaga: %n starszych plików fragmentów %1 o numerach powyżej %2 pozostaje w %3; nie ma ich na nowej liście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n chunk(s) of the earlier split numbered above %1.</source>
        <translation>
            <numerusform>Usunięto %n fragment wcześniejszego podziału o numerze powyżej %1.</numerusform>
            <numerusform>Usunięto %n fragmenty wcześniejszego podziału o numerach powyżej %1.</numerusform>
            <numerusform>Usunięto %n fragmentów wcześniejszego podziału o numerach powyżej %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splitting &apos;%1&apos; (%2) into ~%n chunk(s) of %3 each.</source>
        <translation>
            <numerusform>Dzielenie „%1” (%2) na ~%n fragment po %3.</numerusform>
            <numerusform>Dzielenie „%1” (%2) na ~%n fragmenty po %3.</numerusform>
            <numerusform>Dzielenie „%1” (%2) na ~%n fragmentów po %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Zatrzymano. Zapisano %n fragment w %1.</numerusform>
            <numerusform>Zatrzymano. Zapisano %n fragmenty w %1.</numerusform>
            <numerusform>Zatrzymano. Zapisano %n fragmentów w %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Gotowe. Zapisano %n fragment w %1.</numerusform>
            <numerusform>Gotowe. Zapisano %n fragmenty w %1.</numerusform>
            <numerusform>Gotowe. Zapisano %n fragmentów w %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Split complete: %n chunk(s) in %1</source>
        <translation>
            <numerusform>Podział zakończony: %n fragment w %1</numerusform>
            <numerusform>Podział zakończony: %n fragmenty w %1</numerusform>
            <numerusform>Podział zakończony: %n fragmentów w %1</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>A split of standard input needs a chunk size; a count cannot be had before its end.</source>
        <translation>Podział standardowego wejścia wymaga rozmiaru fragmentu; liczby nie da się poznać przed jego końcem.</translation>
    </message>
    <message>
        <source>Splitting %1 into chunks of %2 each.</source>
        <translation>Dzielenie %1 na fragmenty po %2.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming: %n chunk(s) of an unfinished split are checked against the source and kept where they match.</source>
        <translation>
            <numerusform>Wznawianie: %n fragment niedokończonego podziału jest porównywany ze źródłem i zachowywany, jeśli się zgadza.</numerusform>
            <numerusform>Wznawianie: %n fragmenty niedokończonego podziału są porównywane ze źródłem i zachowywane, jeśli się zgadzają.</numerusform>
            <numerusform>Wznawianie: %n fragmentów niedokończonego podziału jest porównywanych ze źródłem i zachowywanych, jeśli się zgadzają.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)  md5=%3</source>
        <translation>Zachowano %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3; the chunk there did not match the source.</source>
        <translation>Utworzono %1  (%2)  md5=%3; fragment, który tam był, nie zgadzał się ze źródłem.</translation>
    </message>
    <message>
        <source>%1 changed after it was written.</source>
        <translation>%1 zmienił się po zapisaniu.</translation>
    </message>
    <message>
        <source>%1 is written; the recovery data is not.</source>
        <translation>Zapisano %1; danych odzyskiwania nie zapisano.</translation>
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
        <translation>zapisany</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>NOT LISTED</source>
        <translation>SPOZA LISTY</translation>
    </message>
    <message>
        <source>REPAIRED</source>
        <translation>NAPRAWIONY</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>niesprawdzony</translation>
    </message>
    <message>
        <source>(listed %1=%2, read %1=%3)</source>
        <translation>(%1 z listy=%2, odczytane %1=%3)</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>There are no recovery files to rebuild the missing or damaged chunks.</source>
        <translation>Nie ma plików odzyskiwania, które mogłyby odtworzyć brakujące lub uszkodzone fragmenty.</translation>
    </message>
    <message>
        <source>The recovery data could not be checked: %1</source>
        <translation>Nie udało się sprawdzić danych odzyskiwania: %1</translation>
    </message>
    <message>
        <source>There is no checksum list beside the parts to verify them against.</source>
        <translation>Obok fragmentów nie ma listy sum kontrolnych, według której można by je sprawdzić.</translation>
    </message>
    <message>
        <source>The recovery files name no chunks of %1.</source>
        <translation>Pliki odzyskiwania nie wymieniają żadnych fragmentów %1.</translation>
    </message>
    <message>
        <source>The checksum list %1 names no chunks of %2.</source>
        <translation>Lista sum kontrolnych %1 nie wymienia żadnych fragmentów %2.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against the recovery files.</source>
        <translation>Sprawdzanie fragmentów %1 według plików odzyskiwania.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against %2.</source>
        <translation>Sprawdzanie fragmentów %1 według %2.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Verify aborted by user.</source>
        <translation>Sprawdzanie przerwane przez użytkownika.</translation>
    </message>
    <message>
        <source>Stopped. %1.</source>
        <translation>Zatrzymano. %1.</translation>
    </message>
    <message>
        <source>Verify found problems: %1.</source>
        <translation>Sprawdzanie wykryło problemy: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in the recovery files.</source>
        <translation>
            <numerusform>Sprawdzanie zakończone: %1 z %n fragmentu wymienionego w plikach odzyskiwania.</numerusform>
            <numerusform>Sprawdzanie zakończone: %1 z %n fragmentów wymienionych w plikach odzyskiwania.</numerusform>
            <numerusform>Sprawdzanie zakończone: %1 z %n fragmentów wymienionych w plikach odzyskiwania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in %2.</source>
        <translation>
            <numerusform>Sprawdzanie zakończone: %1 z %n fragmentu wymienionego w %2.</numerusform>
            <numerusform>Sprawdzanie zakończone: %1 z %n fragmentów wymienionych w %2.</numerusform>
            <numerusform>Sprawdzanie zakończone: %1 z %n fragmentów wymienionych w %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match the recovery files.</source>
        <translation>
            <numerusform>Gotowe. %n fragment zgadza się z plikami odzyskiwania.</numerusform>
            <numerusform>Gotowe. Wszystkie %n fragmenty zgadzają się z plikami odzyskiwania.</numerusform>
            <numerusform>Gotowe. Wszystkich %n fragmentów zgadza się z plikami odzyskiwania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match %1.</source>
        <translation>
            <numerusform>Gotowe. %n fragment zgadza się z %1.</numerusform>
            <numerusform>Gotowe. Wszystkie %n fragmenty zgadzają się z %1.</numerusform>
            <numerusform>Gotowe. Wszystkich %n fragmentów zgadza się z %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
