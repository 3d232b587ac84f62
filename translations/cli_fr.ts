<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Checks that the parts are one complete chunk set, joins them in the order of their numbers and verifies the parts and the result against the checksum list beside them, where there is one.</source>
        <translation>Vérifie que les morceaux forment un ensemble complet, les assemble dans l&apos;ordre de leurs numéros et vérifie les morceaux et le résultat par rapport à la liste de sommes de contrôle à côté d&apos;eux, s&apos;il y en a une.</translation>
    </message>
    <message>
        <source>The chunk files, in any order; or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Les fichiers de morceaux, dans n&apos;importe quel ordre&#xa0;; ou un dossier&#xa0;: ses fichiers, tels que «&#xa0;Ajouter un dossier&#xa0;» de la fenêtre les liste.</translation>
    </message>
    <message>
        <source>Where chunks are missing or damaged and recovery files beside them can rebuild them, repair them first.</source>
        <translation>Si des morceaux manquent ou sont endommagés et que des fichiers de récupération à côté d&apos;eux peuvent les reconstruire, les réparer d&apos;abord.</translation>
    </message>
    <message>
        <source>no parts to combine</source>
        <translation>aucun morceau à assembler</translation>
    </message>
    <message>
        <source>Skipped %1: a checksum list is no part; the combine finds it beside the parts.</source>
        <translation>%1 ignoré&#xa0;: une liste de sommes de contrôle n&apos;est pas un morceau&#xa0;; l&apos;assemblage la trouve à côté des morceaux.</translation>
    </message>
    <message>
        <source>no parts to combine, only checksum lists</source>
        <translation>aucun morceau à assembler, seulement des listes de sommes de contrôle</translation>
    </message>
    <message>
        <source>Recovery files beside the parts can rebuild the missing or damaged chunks: add --repair to rebuild them, then combine.</source>
        <translation>Des fichiers de récupération à côté des morceaux peuvent reconstruire les morceaux manquants ou endommagés&#xa0;: ajoutez --repair pour les reconstruire, puis les assembler.</translation>
    </message>
    <message>
        <source>%1 exists; add --force to overwrite it</source>
        <translation>%1 existe déjà&#xa0;; ajoutez --force pour l&apos;écraser</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>%1: no part files in this folder</source>
        <translation>%1&#xa0;: aucun fichier de morceau dans ce dossier</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1&#xa0;: fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>%1 is a folder: give one folder or the part files</source>
        <translation>%1 est un dossier&#xa0;: indiquez un seul dossier ou les fichiers de morceaux</translation>
    </message>
    <message>
        <source>Rebuilds missing or damaged chunks in place from the recovery files (PAR2) beside them and checks them against the checksum list. Changes nothing when the damage is more than the recovery data can rebuild.</source>
        <translation>Reconstruit sur place les morceaux manquants ou endommagés à partir des fichiers de récupération (PAR2) à côté d&apos;eux et les vérifie par rapport à la liste de sommes de contrôle. Ne modifie rien quand les dégâts dépassent ce que les données de récupération peuvent reconstruire.</translation>
    </message>
    <message>
        <source>Chunk files of one original file, or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Fichiers de morceaux d&apos;un même fichier d&apos;origine, ou un dossier&#xa0;: ses fichiers, tels que «&#xa0;Ajouter un dossier&#xa0;» de la fenêtre les liste.</translation>
    </message>
    <message>
        <source>nothing to repair</source>
        <translation>rien à réparer</translation>
    </message>
    <message>
        <source>Cuts FILE into NAME.001, NAME.002, ... with the MD5 of every chunk and writes the checksum list NAME-parts.md5 beside the chunks; NAME is the file name of FILE unless --name gives another.</source>
        <translation>Découpe FILE en NAME.001, NAME.002, … avec la somme MD5 de chaque morceau et écrit la liste de sommes de contrôle NAME-parts.md5 à côté des morceaux&#xa0;; NAME est le nom de fichier de FILE, sauf si --name en donne un autre.</translation>
    </message>
    <message>
        <source>Chunk size: bytes, or a number with K, M or G (1024-based) such as 100M, 1.5G or 700MB, or fat32 (4095 MB, the largest a FAT32 drive takes). Default: 10 MB, as in the window.</source>
        <translation>Taille des morceaux&#xa0;: des octets, ou un nombre avec K, M ou G (base 1024) comme 100M, 1.5G ou 700MB, ou fat32 (4095 Mo, le maximum qu&apos;accepte un lecteur FAT32). Par défaut&#xa0;: 10 Mo, comme dans la fenêtre.</translation>
    </message>
    <message>
        <source>Number of chunks, instead of a size.</source>
        <translation>Nombre de morceaux, au lieu d&apos;une taille.</translation>
    </message>
    <message>
        <source>Name the chunks NAME.001, NAME.002, ..., the list NAME-parts.md5 and the recovery files after NAME, a file name without a folder. Default: the file name of FILE.</source>
        <translation>Nommer les morceaux NAME.001, NAME.002, …, la liste NAME-parts.md5 et les fichiers de récupération d&apos;après NAME, un nom de fichier sans dossier. Par défaut&#xa0;: le nom de fichier de FILE.</translation>
    </message>
    <message>
        <source>Also write recovery files (PAR2) from which any N lost or damaged chunks can be rebuilt. Default: 0, none.</source>
        <translation>Écrire aussi des fichiers de récupération (PAR2) à partir desquels N morceaux perdus ou endommagés quelconques peuvent être reconstruits. Par défaut&#xa0;: 0, aucun.</translation>
    </message>
    <message>
        <source>no FILE to split</source>
        <translation>aucun FILE à découper</translation>
    </message>
    <message>
        <source>one FILE at a time</source>
        <translation>un seul FILE à la fois</translation>
    </message>
    <message>
        <source>--recovery takes a whole number of chunks</source>
        <translation>--recovery attend un nombre entier de morceaux</translation>
    </message>
    <message>
        <source>Add --force to join it anyway.</source>
        <translation>Ajoutez --force pour assembler quand même.</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>N&apos;afficher que les erreurs.</translation>
    </message>
    <message>
        <source>Print one md5sum line (&quot;&lt;md5&gt;  &lt;name&gt;&quot;) per chunk or part instead of the log.</source>
        <translation>Afficher une ligne md5sum («&#xa0;&lt;md5&gt;  &lt;name&gt;&#xa0;») par morceau au lieu du journal.</translation>
    </message>
    <message>
        <source>Try &apos;quillmere %1 --help&apos;.</source>
        <translation>Essayez «&#xa0;quillmere %1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>Usage: quillmere %1 [options] %2</source>
        <translation>Utilisation&#xa0;: quillmere %1 [options] %2</translation>
    </message>
    <message>
        <source>Chunk files (checked against the list beside them, or against a list given with them); one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list (*.md5): the chunks it names, beside it.</source>
        <translation>Fichiers de morceaux (vérifiés par rapport à la liste à côté d&apos;eux, ou à une liste donnée avec eux)&#xa0;; un dossier&#xa0;: ses fichiers, tels que «&#xa0;Ajouter un dossier&#xa0;» de la fenêtre les liste&#xa0;; ou une liste de sommes de contrôle (*.md5)&#xa0;: les morceaux qu&apos;elle nomme, à côté d&apos;elle.</translation>
    </message>
    <message>
        <source>nothing to verify</source>
        <translation>rien à vérifier</translation>
    </message>
    <message>
        <source>more than one checksum list: give one</source>
        <translation>plus d&apos;une liste de sommes de contrôle&#xa0;: indiquez-en une</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks and combines them back.</source>
        <translation>Découpe un gros fichier en morceaux numérotés et les réassemble.</translation>
    </message>
    <message>
        <source>Commands for scripts, without a window (see quillmere COMMAND --help):</source>
        <translation>Commandes pour les scripts, sans fenêtre (voir «&#xa0;quillmere COMMAND --help&#xa0;»)&#xa0;:</translation>
    </message>
    <message>
        <source>Open the window in this mode: split (the one FILE is the source), combine (the files are the parts, each chunk with its whole set) or verify (as combine, then Verify starts at once).</source>
        <translation>Ouvrir la fenêtre dans ce mode&#xa0;: split (l&apos;unique FILE est la source), combine (les fichiers sont les morceaux, chaque morceau avec son ensemble complet) ou verify (comme combine, puis «&#xa0;Vérifier&#xa0;» démarre aussitôt).</translation>
    </message>
    <message>
        <source>One file opens as the source of a split; chunk files (each with its whole set), folders and several files open as the parts of a combine; a checksum list (*.md5) or recovery file (*.par2) opens the set it names and verifies it at once.</source>
        <translation>Un seul fichier s&apos;ouvre comme source d&apos;un découpage&#xa0;; des fichiers de morceaux (chacun avec son ensemble complet), des dossiers et plusieurs fichiers s&apos;ouvrent comme morceaux d&apos;un assemblage&#xa0;; une liste de sommes de contrôle (*.md5) ou un fichier de récupération (*.par2) ouvre l&apos;ensemble désigné et le vérifie aussitôt.</translation>
    </message>
    <message>
        <source>--mode takes split, combine or verify, not &apos;%1&apos;.</source>
        <translation>--mode attend split, combine ou verify, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--mode split takes one file.</source>
        <translation>--mode split attend un seul fichier.</translation>
    </message>
    <message>
        <source>Usage: quillmere [options] [FILE...]</source>
        <translation>Utilisation&#xa0;: quillmere [options] [FILE...]</translation>
    </message>
    <message>
        <source>Overwrite an existing output, join parts whose sizes break the set&apos;s pattern, and write where the free space looks too small.</source>
        <translation>Écraser une sortie existante, assembler des morceaux dont la taille rompt le modèle de l&apos;ensemble, et écrire là où l&apos;espace libre semble trop petit.</translation>
    </message>
    <message>
        <source>Add --force to write anyway.</source>
        <translation>Ajoutez --force pour écrire quand même.</translation>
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
        <translation>Code de sortie&#xa0;:
  0    terminé, et vérifié là où il y a une liste de sommes de contrôle
  1    les données sont fausses&#xa0;: un ensemble invalide, une différence, un
       morceau manquant ou illisible
  2    la commande est fausse&#xa0;: arguments, une taille, une entrée manquante,
       une sortie qui gêne
  3    le système a échoué&#xa0;: pas de place, un système de fichiers en lecture
       seule, pas de permission, un dossier impossible à créer, une erreur
       d&apos;E/S à l&apos;écriture
  130  arrêté par Ctrl+C ou SIGTERM
</translation>
    </message>
    <message>
        <source>Replace chunks of the same name in the folder, with their list and recovery files, and write where the free space looks too small.</source>
        <translation>Remplacer les morceaux du même nom dans le dossier, avec leur liste et leurs fichiers de récupération, et écrire là où l&apos;espace libre semble trop petit.</translation>
    </message>
    <message>
        <source>Add --force to replace it.</source>
        <translation>Ajoutez --force pour le remplacer.</translation>
    </message>
    <message>
        <source>Add --force to replace them.</source>
        <translation>Ajoutez --force pour les remplacer.</translation>
    </message>
    <message>
        <source>Checks every chunk that is present against its checksum list, without writing anything: one line per chunk (OK, FAILED, MISSING or NOT LISTED, in English in every language, for scripts) and a summary. The exit status is 0 only when every listed chunk is there and matches.</source>
        <translation>Vérifie chaque morceau présent par rapport à sa liste de sommes de contrôle, sans rien écrire&#xa0;: une ligne par morceau (OK, FAILED, MISSING ou NOT LISTED, en anglais dans toutes les langues, pour les scripts) et un résumé. Le code de sortie ne vaut 0 que si chaque morceau listé est présent et correspond.</translation>
    </message>
    <message>
        <source>Writes recovery files (PAR2) beside a chunk set that already exists, as a split with --recovery writes them: NAME-recovery.par2 and its volumes. Where a checksum list lies beside the chunks, they are verified against it first and a mismatch writes nothing; without one, the chunks&apos; own MD5s describe them.</source>
        <translation>Écrit des fichiers de récupération (PAR2) à côté d&apos;un ensemble de morceaux qui existe déjà, comme les écrit un découpage avec --recovery&#xa0;: NAME-recovery.par2 et ses volumes. Si une liste de sommes de contrôle se trouve à côté des morceaux, ils sont d&apos;abord vérifiés par rapport à elle et une différence n&apos;écrit rien&#xa0;; sans liste, les propres MD5 des morceaux les décrivent.</translation>
    </message>
    <message>
        <source>The chunk files of one original file, a complete set; one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list: the chunks it names, beside it.</source>
        <translation>Les fichiers de morceaux d&apos;un fichier d&apos;origine, un ensemble complet&#xa0;; un dossier&#xa0;: ses fichiers, tels que « Ajouter un dossier » de la fenêtre les liste&#xa0;; ou une liste de sommes de contrôle&#xa0;: les morceaux qu&apos;elle nomme, à côté d&apos;elle.</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files can rebuild: 1 or more.</source>
        <translation>Nombre de morceaux, perdus ou endommagés en toute combinaison, que les fichiers de récupération peuvent reconstituer&#xa0;: 1 ou plus.</translation>
    </message>
    <message>
        <source>Replace recovery files that protect the chunks already, and write where the free space looks too small.</source>
        <translation>Remplacer les fichiers de récupération qui protègent déjà les morceaux, et écrire là où l&apos;espace libre semble trop petit.</translation>
    </message>
    <message>
        <source>--recovery N is needed, N a whole number of chunks, 1 or more</source>
        <translation>--recovery N est nécessaire, N un nombre entier de morceaux, 1 ou plus</translation>
    </message>
    <message>
        <source>The joined file, or a folder to write it into; - for standard output, the log then on standard error. Default: the original file&apos;s name beside the first part, as the window suggests it.</source>
        <translation>Le fichier assemblé, ou un dossier où l&apos;écrire ; - pour la sortie standard, le journal allant alors sur la sortie d&apos;erreur. Par défaut : le nom du fichier d&apos;origine à côté du premier morceau, comme la fenêtre le propose.</translation>
    </message>
    <message>
        <source>Into standard output or a pipe, send the bytes as the parts are read instead of verifying every part first; a mismatch then ends the stream with an error.</source>
        <translation>Vers la sortie standard ou un tube, envoyer les octets au fil de la lecture des morceaux au lieu de vérifier d&apos;abord chaque morceau ; une différence termine alors le flux par une erreur.</translation>
    </message>
    <message>
        <source>Go on from OUTPUT.partial, which a stopped combine kept: the parts it holds are checked and kept, the rest is appended.</source>
        <translation>Reprendre à partir de OUTPUT.partial, conservé par un assemblage arrêté : les morceaux qu&apos;il contient sont vérifiés et gardés, le reste est ajouté.</translation>
    </message>
    <message>
        <source>--resume needs an output file; standard output cannot be resumed</source>
        <translation>--resume demande un fichier de sortie ; la sortie standard ne peut pas être reprise</translation>
    </message>
    <message>
        <source>Note: %1 holds what a stopped combine wrote; add --resume to go on from it.</source>
        <translation>Remarque : %1 contient ce qu&apos;un assemblage arrêté a écrit ; ajoutez --resume pour reprendre à partir de là.</translation>
    </message>
    <message>
        <source>The file to split; - for standard input, with --name.</source>
        <translation>Le fichier à découper ; - pour l&apos;entrée standard, avec --name.</translation>
    </message>
    <message>
        <source>Folder for the chunks and the list. Default: the folder of FILE, the current folder for standard input.</source>
        <translation>Dossier des morceaux et de la liste. Par défaut : le dossier de FILE, le dossier courant pour l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>Go on from the complete chunks of an unfinished split of FILE at the same size: each is checked against FILE and kept where it matches.</source>
        <translation>Reprendre à partir des morceaux complets d&apos;un découpage inachevé de FILE à la même taille : chacun est comparé à FILE et gardé s&apos;il correspond.</translation>
    </message>
    <message>
        <source>a split of standard input (-) needs --name NAME for its chunks</source>
        <translation>un découpage de l&apos;entrée standard (-) demande --name NAME pour ses morceaux</translation>
    </message>
    <message>
        <source>--count needs the size of FILE, which standard input (-) does not tell before its end; give --size</source>
        <translation>--count demande la taille de FILE, que l&apos;entrée standard (-) ne donne pas avant sa fin ; indiquez --size</translation>
    </message>
    <message>
        <source>--resume needs FILE to compare the chunks with; standard input (-) cannot be read again</source>
        <translation>--resume demande FILE pour y comparer les morceaux ; l&apos;entrée standard (-) ne peut pas être relue</translation>
    </message>
    <message>
        <source>standard output is a terminal: send the joined bytes into a pipe or a file</source>
        <translation>la sortie standard est un terminal : envoyez les octets assemblés dans un tube ou un fichier</translation>
    </message>
    <message>
        <source>standard input is a terminal: send the bytes to split through a pipe or a file</source>
        <translation>l&apos;entrée standard est un terminal : donnez les octets à découper par un tube ou un fichier</translation>
    </message>
    <message>
        <source>nothing to protect</source>
        <translation>rien à protéger</translation>
    </message>
</context>
</TS>
