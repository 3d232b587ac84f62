<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChecksumList</name>
    <message>
        <source>The selected parts do not match the checksum list %1:</source>
        <translation>Les morceaux sélectionnés ne correspondent pas à la liste de sommes de contrôle %1&#xa0;:</translation>
    </message>
    <message>
        <source>listed but not selected: %1</source>
        <translation>listés mais non sélectionnés&#xa0;: %1</translation>
    </message>
    <message>
        <source>selected but not listed: %1</source>
        <translation>sélectionnés mais non listés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select exactly the chunks that the list names, or remove chunks left from an earlier split, and try again.</source>
        <translation>Sélectionnez exactement les morceaux que la liste nomme, ou supprimez les morceaux restés d&apos;un découpage précédent, puis réessayez.</translation>
    </message>
    <message>
        <source>The checksum list %1 lists %2 twice with different checksums: %3 and %4. Correct or remove the list and try again.</source>
        <translation>La liste de sommes de contrôle %1 cite %2 deux fois avec des sommes de contrôle différentes&#xa0;: %3 et %4. Corrigez ou supprimez la liste, puis réessayez.</translation>
    </message>
    <message>
        <source>The selected parts do not match the recovery files:</source>
        <translation>Les morceaux sélectionnés ne correspondent pas aux fichiers de récupération&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>The checksum list %1 is %2, larger than any list of %n part(s) can be (%3 at most); it was not read. Remove or rename it and try again.</source>
        <translation>
            <numerusform>La liste de sommes de contrôle %1 fait %2, plus qu&apos;aucune liste de %n morceau ne peut faire (%3 au plus)&#xa0;; elle n&apos;a pas été lue. Supprimez-la ou renommez-la, puis réessayez.</numerusform>
            <numerusform>La liste de sommes de contrôle %1 fait %2, plus qu&apos;aucune liste de %n morceaux ne peut faire (%3 au plus)&#xa0;; elle n&apos;a pas été lue. Supprimez-la ou renommez-la, puis réessayez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChunkPlan</name>
    <message>
        <source>Specify exactly one of chunk size or chunk count.</source>
        <translation>Indiquez soit la taille des morceaux, soit leur nombre, mais pas les deux.</translation>
    </message>
    <message>
        <source>The input file is empty; nothing to split.</source>
        <translation>Le fichier d&apos;entrée est vide&#xa0;; il n&apos;y a rien à découper.</translation>
    </message>
    <message>
        <source>Cannot create %1 chunks from a %2-byte file.</source>
        <translation>Impossible de créer %1 morceaux à partir d&apos;un fichier de %2 octets.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
</context>
<context>
    <name>ChunkSet</name>
    <message>
        <source>&apos;%1&apos; is not a chunk file (no numeric extension).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de morceau (pas d&apos;extension numérique).</translation>
    </message>
    <message>
        <source>The files are chunks of more than one original file (&apos;%1&apos; and &apos;%2&apos;).</source>
        <translation>Les fichiers sont des morceaux de plusieurs fichiers d&apos;origine («&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;»).</translation>
    </message>
    <message>
        <source>Chunk %1 is given twice.</source>
        <translation>Le morceau %1 est indiqué deux fois.</translation>
    </message>
    <message>
        <source>%1 names no chunk files.</source>
        <translation>%1 ne nomme aucun fichier de morceau.</translation>
    </message>
    <message>
        <source>None of the chunks that %1 names is in %2.</source>
        <translation>Aucun des morceaux que nomme %1 ne se trouve dans %2.</translation>
    </message>
    <message>
        <source>, ... and %1 more</source>
        <translation>, … et %1 de plus</translation>
    </message>
    <message>
        <source>No part files were selected.</source>
        <translation>Aucun fichier de morceau n&apos;a été sélectionné.</translation>
    </message>
    <message>
        <source>These selected file(s) are not numbered chunks and don&apos;t belong to the set:</source>
        <translation>Ces fichiers sélectionnés ne sont pas des morceaux numérotés et n&apos;appartiennent pas à l&apos;ensemble&#xa0;:</translation>
    </message>
    <message>
        <source>Remove them and try again.</source>
        <translation>Retirez-les, puis réessayez.</translation>
    </message>
    <message>
        <source>The selected chunks belong to more than one original file:</source>
        <translation>Les morceaux sélectionnés appartiennent à plusieurs fichiers d&apos;origine&#xa0;:</translation>
    </message>
    <message>
        <source>Combine one set at a time.</source>
        <translation>Assemblez un seul ensemble à la fois.</translation>
    </message>
    <message>
        <source>Duplicate chunk number %1 was selected:</source>
        <translation>Le numéro de morceau %1 a été sélectionné deux fois&#xa0;:</translation>
    </message>
    <message>
        <source>The chunk sequence must start at .001, but the lowest chunk found is %1.</source>
        <translation>La suite des morceaux doit commencer à .001, mais le plus petit morceau trouvé est %1.</translation>
    </message>
    <message>
        <source>The first part (.001) is missing.</source>
        <translation>Le premier morceau (.001) manque.</translation>
    </message>
    <message>
        <source>The chunk set is incomplete. Expected .001 through %1 (%2 parts) but these are missing:</source>
        <translation>L&apos;ensemble de morceaux est incomplet. Attendus&#xa0;: .001 à %1 (%2 morceaux), mais ceux-ci manquent&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ChunkSizes</name>
    <message>
        <source>Enter a valid chunk size.</source>
        <translation>Saisissez une taille de morceau valide.</translation>
    </message>
    <message>
        <source>Enter a valid number of chunks.</source>
        <translation>Saisissez un nombre de morceaux valide.</translation>
    </message>
    <message>
        <source>FAT32 drive (largest file 4 GB)</source>
        <translation>Lecteur FAT32 (fichier de 4 Go au plus)</translation>
    </message>
    <message>
        <source>E-mail attachment (25 MB limit)</source>
        <translation>Pièce jointe d&apos;e-mail (limite de 25 Mo)</translation>
    </message>
    <message>
        <source>CD (700 MB)</source>
        <translation>CD (700 Mo)</translation>
    </message>
    <message>
        <source>DVD (4.7 GB)</source>
        <translation>DVD (4,7 Go)</translation>
    </message>
    <message>
        <source>Blu-ray (25 GB)</source>
        <translation>Blu-ray (25 Go)</translation>
    </message>
    <message>
        <source>Choose a source file to see the chunks a split makes.</source>
        <translation>Choisissez un fichier source pour voir les morceaux que produit le découpage.</translation>
    </message>
    <message>
        <source>The source file does not exist.</source>
        <translation>Le fichier source n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Source %1: 1 chunk(s) of %2.</source>
        <translation>Source %1&#xa0;: 1 morceau de %2.</translation>
    </message>
    <message>
        <source>Names go past .999.</source>
        <translation>Les noms vont au-delà de .999.</translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2.</source>
        <translation>
            <numerusform>Source %1&#xa0;: %n morceau de %2.</numerusform>
            <numerusform>Source %1&#xa0;: %n morceaux de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2, the last %3.</source>
        <translation>
            <numerusform>Source %1&#xa0;: %n morceau de %2, le dernier de %3.</numerusform>
            <numerusform>Source %1&#xa0;: %n morceaux de %2, le dernier de %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>Output file must differ from the parts.</source>
        <translation>Le fichier de sortie doit être différent des morceaux.</translation>
    </message>
    <message>
        <source>The output must differ from the checksum list %1, which is read to check the parts. Choose another output file name.</source>
        <translation>Le fichier de sortie doit être différent de la liste de sommes de contrôle %1, qui est lue pour vérifier les morceaux. Choisissez un autre nom de fichier de sortie.</translation>
    </message>
    <message>
        <source>Verified: the output matches %1.</source>
        <translation>Vérifié&#xa0;: le fichier de sortie correspond à %1.</translation>
    </message>
    <message>
        <source>%1 is %2 where the parts before it are %3: it may be cut short.</source>
        <translation>%1 fait %2 alors que les morceaux précédents font %3&#xa0;: il est peut-être tronqué.</translation>
    </message>
    <message>
        <source>Not verified: there is no checksum list beside the parts, so the joined file could not be checked.</source>
        <translation>Non vérifié&#xa0;: il n&apos;y a pas de liste de sommes de contrôle à côté des morceaux, le fichier assemblé n&apos;a donc pas pu être vérifié.</translation>
    </message>
    <message>
        <source>Not verified: %1 names neither these parts nor their original file, so the joined file could not be checked.</source>
        <translation>Non vérifié&#xa0;: %1 ne nomme ni ces morceaux ni leur fichier d&apos;origine, le fichier assemblé n&apos;a donc pas pu être vérifié.</translation>
    </message>
    <message>
        <source>The last part is as large as the others: chunks after it, if there were any, would not be noticed.</source>
        <translation>Le dernier morceau est aussi grand que les autres&#xa0;: des morceaux après lui, s&apos;il y en avait, passeraient inaperçus.</translation>
    </message>
    <message>
        <source>These chunks are missing: %1.</source>
        <translation>Ces morceaux manquent&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Recovery files beside the parts may rebuild the missing or damaged chunks. Repair the chunks, then combine them?</source>
        <translation>Des fichiers de récupération à côté des morceaux peuvent peut-être reconstruire les morceaux manquants ou endommagés. Réparer les morceaux, puis les assembler&#xa0;?</translation>
    </message>
    <message>
        <source>Choose an output file name.</source>
        <translation>Choisissez un nom de fichier de sortie.</translation>
    </message>
    <message>
        <source>Invalid chunk set.</source>
        <translation>Ensemble de morceaux non valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: an output of that name would store nothing. Choose another output file name.</source>
        <translation>«&#xa0;%1&#xa0;» est un nom de périphérique sous Windows&#xa0;: un fichier de sortie de ce nom n&apos;enregistrerait rien. Choisissez un autre nom de fichier de sortie.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists. Overwrite?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>Combining...</source>
        <translation>Assemblage…</translation>
    </message>
    <message>
        <source>Note: %1 names neither these parts nor their original file; it is not used.</source>
        <translation>Remarque&#xa0;: %1 ne nomme ni ces morceaux ni leur fichier d&apos;origine&#xa0;; cette liste n&apos;est pas utilisée.</translation>
    </message>
    <message>
        <source>Checking against %1.</source>
        <translation>Vérification par rapport à %1.</translation>
    </message>
    <message>
        <source>Note: %1 names the original file &apos;%2&apos;; the output is named &apos;%3&apos;.</source>
        <translation>Remarque&#xa0;: %1 nomme le fichier d&apos;origine «&#xa0;%2&#xa0;»&#xa0;; le fichier de sortie s&apos;appelle «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Combine aborted by user.</source>
        <translation>Assemblage interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Appended %1  (%2)</source>
        <translation>Ajouté&#xa0;: %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. Partial output at %1.</source>
        <translation>Arrêté. Sortie partielle dans %1.</translation>
    </message>
    <message>
        <source>Done. %1 written to %2.</source>
        <translation>Terminé. %1 écrits dans %2.</translation>
    </message>
    <message>
        <source>Combine complete. Output md5=%1  (%2)</source>
        <translation>Assemblage terminé. Sortie md5=%1  (%2)</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;: the existing file is as it was.</source>
        <translation>Rien n&apos;a été écrit sous le nom «&#xa0;%1&#xa0;»&#xa0;: le fichier existant est inchangé.</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;.</source>
        <translation>Rien n&apos;a été écrit sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Join anyway?</source>
        <translation>Assembler quand même&#xa0;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>«&#xa0;%1&#xa0;» nécessite %2, %3 sont libres sur %4.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files: they give it %2 bytes, %3 were read.</source>
        <translation>%1 ne correspond pas aux fichiers de récupération&#xa0;: ils indiquent %2 octets, %3 ont été lus.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files (listed md5=%2, read md5=%3).</source>
        <translation>%1 ne correspond pas aux fichiers de récupération (md5 indiqué=%2, md5 lu=%3).</translation>
    </message>
    <message>
        <source>%1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>%1 ne correspond pas à la liste de sommes de contrôle %2 (%3 indiqué=%4, %3 lu=%5).</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2: it gives %3 bytes, %4 were written.</source>
        <translation>Le fichier assemblé %1 ne correspond pas à la liste de sommes de contrôle %2&#xa0;: elle indique %3 octets, %4 ont été écrits.</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>Le fichier assemblé %1 ne correspond pas à la liste de sommes de contrôle %2 (%3 indiqué=%4, %3 lu=%5).</translation>
    </message>
    <message>
        <source>Checking against the recovery files.</source>
        <translation>Vérification par rapport aux fichiers de récupération.</translation>
    </message>
    <message>
        <source>Done, not verified: no checksums beside the parts. %1 written to %2.</source>
        <translation>Terminé, non vérifié&#xa0;: aucune somme de contrôle à côté des morceaux. %1 écrits dans %2.</translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match the recovery files.</source>
        <translation>
            <numerusform>Vérifié&#xa0;: le %n morceau correspond aux fichiers de récupération.</numerusform>
            <numerusform>Vérifié&#xa0;: les %n morceaux correspondent tous aux fichiers de récupération.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) and the output match %1.</source>
        <translation>
            <numerusform>Vérifié&#xa0;: le %n morceau et le fichier de sortie correspondent à %1.</numerusform>
            <numerusform>Vérifié&#xa0;: les %n morceaux et le fichier de sortie correspondent tous à %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match %1; it has no line for the output.</source>
        <translation>
            <numerusform>Vérifié&#xa0;: le %n morceau correspond à %1&#xa0;; la liste n&apos;a pas de ligne pour le fichier de sortie.</numerusform>
            <numerusform>Vérifié&#xa0;: les %n morceaux correspondent tous à %1&#xa0;; la liste n&apos;a pas de ligne pour le fichier de sortie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combining %n part(s) into &apos;%1&apos; (order by numeric extension).</source>
        <translation>
            <numerusform>Assemblage de %n morceau en «&#xa0;%1&#xa0;» (dans l&apos;ordre de l&apos;extension numérique).</numerusform>
            <numerusform>Assemblage de %n morceaux en «&#xa0;%1&#xa0;» (dans l&apos;ordre de l&apos;extension numérique).</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying every part before the first byte goes out.</source>
        <translation>Vérification de chaque morceau avant l&apos;envoi du premier octet.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to %1.</source>
        <translation>Arrêté. Rien n&apos;a été écrit dans %1.</translation>
    </message>
    <message>
        <source>Checking the %1 that %2 holds.</source>
        <translation>Vérification des %1 que contient %2.</translation>
    </message>
    <message>
        <source>%1 does not match from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 ne correspond plus à partir de %2 : ses derniers %3 sont coupés et assemblés de nouveau.</translation>
    </message>
    <message>
        <source>%1 ends inside a part from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 s&apos;arrête au milieu d&apos;un morceau à partir de %2 : ses derniers %3 sont coupés et assemblés de nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming after %n part(s) (%1) that match.</source>
        <translation>
            <numerusform>Reprise après %n morceau (%1) qui correspond.</numerusform>
            <numerusform>Reprise après %n morceaux (%1) qui correspondent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)</source>
        <translation>Gardé : %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. %1 sent to %2.</source>
        <translation>Arrêté. %1 envoyés vers %2.</translation>
    </message>
    <message>
        <source>%1 bytes of the joined file were already sent to %2: what it got is incomplete.</source>
        <translation>%1 octets du fichier assemblé ont déjà été envoyés vers %2 : ce qu&apos;il a reçu est incomplet.</translation>
    </message>
    <message>
        <source>Nothing was sent to %1.</source>
        <translation>Rien n&apos;a été envoyé vers %1.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>MD5: %1 code, up to %2 streams side by side; %3 for one</source>
        <translation>MD5&#xa0;: code %1, jusqu&apos;à %2 flux en parallèle&#xa0;; %3 pour un seul</translation>
    </message>
    <message>
        <source>GF(2^16): %1</source>
        <translation>GF(2^16)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Threads&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name is reserved for a device by Windows</source>
        <translation>Windows réserve ce nom à un périphérique</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>un autre programme l&apos;a ouvert en écriture</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was read.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>Unable to list folder &quot;%1&quot;: %2</source>
        <translation>Impossible de lister le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the system took none of the bytes</source>
        <translation>le système n&apos;a accepté aucun des octets</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The name of &apos;%1&apos; in %2 is not valid UTF-8: it cannot be represented as text, so Quillmere cannot reach it by that name. Rename it and try again.</source>
        <translation>Le nom de «&#xa0;%1&#xa0;» dans %2 n&apos;est pas de l&apos;UTF-8 valide&#xa0;: il ne peut pas être représenté comme texte, Quillmere ne peut donc pas l&apos;atteindre sous ce nom. Renommez-le, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>FolderParts</name>
    <message>
        <source>Skipped %1: %2.</source>
        <translation>%1 ignoré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>a pipe, not a regular file</source>
        <translation>un tube, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a link to a file that does not exist</source>
        <translation>un lien vers un fichier qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>son nom n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) not named like chunks, such as %1.</source>
        <translation>
            <numerusform>%n fichier qui n&apos;est pas nommé comme un morceau a été laissé de côté, par exemple %1.</numerusform>
            <numerusform>%n fichiers qui ne sont pas nommés comme des morceaux ont été laissés de côté, par exemple %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n chunk(s) of the set of %1 from %2</source>
        <translation>
            <numerusform>%n morceau de l&apos;ensemble de %1 ajouté depuis %2</numerusform>
            <numerusform>%n morceaux de l&apos;ensemble de %1 ajoutés depuis %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Jobs</name>
    <message>
        <source>Add the part files or a folder first.</source>
        <translation>Ajoutez d&apos;abord les fichiers de morceaux ou un dossier.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERREUR&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Erreur.</translation>
    </message>
    <message>
        <source>Write anyway?</source>
        <translation>Écrire quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Chunks of %1 do not fit on %2: a FAT32 drive stores no file of 4 GiB or more. Choose 4095 MB (fat32) or less.</source>
        <translation>Des morceaux de %1 ne tiennent pas sur %2&#xa0;: un lecteur FAT32 n&apos;enregistre aucun fichier de 4 Gio ou plus. Choisissez 4095 Mo (fat32) ou moins.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 left</source>
        <translation>encore %1</translation>
    </message>
</context>
<context>
    <name>Protect</name>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Le fichier de récupération « %1 » ferait %2 caractères, et les noms de fichier peuvent en avoir au plus %3.</translation>
    </message>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Le fichier de récupération « %1 » ferait %2 octets, et les noms de fichier peuvent en avoir au plus %3.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Recovery files for the chunks of %1 exist in %2: %3.</source>
        <translation>Des fichiers de récupération pour les morceaux de %1 existent déjà dans %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The recovery data for %1 needs %2, %3 is free on %4.</source>
        <translation>Les données de récupération de %1 nécessitent %2, %3 sont libres sur %4.</translation>
    </message>
    <message numerus="yes">
        <source>Writing recovery data for the %n chunk(s) of %1.</source>
        <translation>
            <numerusform>Écriture des données de récupération pour le %n morceau de %1.</numerusform>
            <numerusform>Écriture des données de récupération pour les %n morceaux de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding recovery data aborted by user; nothing was written.</source>
        <translation>Ajout des données de récupération interrompu par l&apos;utilisateur&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written.</source>
        <translation>Interrompu. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Done. Recovery data written.</source>
        <translation>Terminé. Données de récupération écrites.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n earlier recovery file(s) of these chunks.</source>
        <translation>
            <numerusform>%n ancien fichier de récupération de ces morceaux a été supprimé.</numerusform>
            <numerusform>%n anciens fichiers de récupération de ces morceaux ont été supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chunks do not match %1; no recovery data was written.</source>
        <translation>Les morceaux ne correspondent pas à %1&#xa0;; aucune donnée de récupération n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Les remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The number of chunks that recovery data can rebuild must be at least 1.</source>
        <translation>Le nombre de morceaux que les données de récupération peuvent reconstruire doit être au moins 1.</translation>
    </message>
    <message>
        <source>Recovery data can protect at most %1 chunks; this split has %2.</source>
        <translation>Les données de récupération peuvent protéger au plus %1 morceaux&#xa0;; ce découpage en a %2.</translation>
    </message>
    <message>
        <source>Writing recovery data...</source>
        <translation>Écriture des données de récupération…</translation>
    </message>
    <message>
        <source>Removed the recovery files of an earlier split of %1; they would not match the new chunks.</source>
        <translation>Les fichiers de récupération d&apos;un découpage précédent de %1 ont été supprimés&#xa0;; ils ne correspondraient pas aux nouveaux morceaux.</translation>
    </message>
    <message>
        <source>The chunk &quot;%1&quot; changed after it was written.</source>
        <translation>Le morceau «&#xa0;%1&#xa0;» a changé après son écriture.</translation>
    </message>
    <message>
        <source>Recovery data cannot name the file &quot;%1&quot;.</source>
        <translation>Les données de récupération ne peuvent pas enregistrer le nom de fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Recovery data cannot protect two identical files named &quot;%1&quot;.</source>
        <translation>Les données de récupération ne peuvent pas protéger deux fichiers identiques nommés «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Recovery data cannot cover these chunks: they would be cut into %1 pieces, more than the %2 the format allows.</source>
        <translation>Les données de récupération ne peuvent pas couvrir ces morceaux&#xa0;: ils seraient découpés en %1 tranches, plus que les %2 que permet le format.</translation>
    </message>
    <message>
        <source>The data of &quot;%1&quot; differs from its first 16 KiB read before.</source>
        <translation>Les données de «&#xa0;%1&#xa0;» diffèrent des 16 Kio lus auparavant au début du fichier.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Recovery data needs at least one chunk.</source>
        <translation>Les données de récupération nécessitent au moins un morceau.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunk.</source>
        <translation>Les données de récupération ne peuvent pas reconstruire %1 morceaux d&apos;un découpage en %2 morceau.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunks.</source>
        <translation>Les données de récupération ne peuvent pas reconstruire %1 morceaux d&apos;un découpage en %2 morceaux.</translation>
    </message>
    <message>
        <source>Recovery data can rebuild at most %1 chunks.</source>
        <translation>Les données de récupération peuvent reconstruire au plus %1 morceaux.</translation>
    </message>
    <message>
        <source>Recovery data cannot protect chunks that are all empty.</source>
        <translation>Les données de récupération ne peuvent pas protéger des morceaux tous vides.</translation>
    </message>
    <message>
        <source>%1 chunk&apos;s worth</source>
        <translation>%1 morceau</translation>
    </message>
    <message>
        <source>%1 chunks&apos; worth</source>
        <translation>%1 morceaux</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; changed while it was read.</source>
        <translation>Le fichier de récupération «&#xa0;%1&#xa0;» a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>The rebuilt file &quot;%1&quot; does not match the recovery data: the files changed while they were repaired. Nothing was changed.</source>
        <translation>Le fichier reconstruit «&#xa0;%1&#xa0;» ne correspond pas aux données de récupération&#xa0;: les fichiers ont changé pendant la réparation. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Too much damage to repair at once: %1 of data to rebuild, more than the %2 one repair can solve. Nothing was changed.</source>
        <translation>Trop de dommages pour une seule réparation&#xa0;: l&apos;équivalent de %1 de données à reconstruire, plus que l&apos;équivalent de %2 qu&apos;une réparation peut résoudre. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunk. Nothing was changed.</source>
        <translation>Ces fichiers de récupération ne peuvent pas réparer ces dommages&#xa0;: aucune combinaison de leurs données de récupération ne reconstruit %1 morceau manquant ou endommagé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunks. Nothing was changed.</source>
        <translation>Ces fichiers de récupération ne peuvent pas réparer ces dommages&#xa0;: aucune combinaison de leurs données de récupération ne reconstruit les %1 morceaux manquants ou endommagés. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunk is missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Trop de dommages pour réparer&#xa0;: %1 morceau est manquant ou endommagé, soit l&apos;équivalent de %2 de données à reconstruire, mais les données de récupération ne peuvent en reconstruire que l&apos;équivalent de %3. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunks are missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Trop de dommages pour réparer&#xa0;: %1 morceaux sont manquants ou endommagés, soit l&apos;équivalent de %2 de données à reconstruire, mais les données de récupération ne peuvent en reconstruire que l&apos;équivalent de %3. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of their set (its main packet is damaged or missing).</source>
        <translation>Il manque aux fichiers de récupération la description de leur ensemble (son paquet principal est endommagé ou absent).</translation>
    </message>
    <message>
        <source>The recovery files describe more files than the format allows.</source>
        <translation>Les fichiers de récupération décrivent plus de fichiers que le format ne le permet.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of a file they protect (its packets are damaged or missing).</source>
        <translation>Il manque aux fichiers de récupération la description d&apos;un fichier qu&apos;ils protègent (ses paquets sont endommagés ou absents).</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot;, which is not a plain file name in their folder.</source>
        <translation>Les fichiers de récupération nomment «&#xa0;%1&#xa0;», qui n&apos;est pas un simple nom de fichier dans leur dossier.</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot; twice.</source>
        <translation>Les fichiers de récupération nomment «&#xa0;%1&#xa0;» deux fois.</translation>
    </message>
    <message>
        <source>The recovery files describe &quot;%1&quot; inconsistently.</source>
        <translation>Les fichiers de récupération décrivent «&#xa0;%1&#xa0;» de manière incohérente.</translation>
    </message>
    <message>
        <source>The recovery files describe more data than the format allows.</source>
        <translation>Les fichiers de récupération décrivent plus de données que le format ne le permet.</translation>
    </message>
    <message>
        <source>No recovery data was found in these files.</source>
        <translation>Aucune donnée de récupération n&apos;a été trouvée dans ces fichiers.</translation>
    </message>
    <message>
        <source>The recovery files are damaged: their slices of %1 bytes are larger than any file they describe.</source>
        <translation>Les fichiers de récupération sont endommagés&#xa0;: leurs tranches de %1 octets sont plus grandes que tous les fichiers qu&apos;ils décrivent.</translation>
    </message>
    <message numerus="yes">
        <source>The recovery data can rebuild the %n missing or damaged chunk(s).</source>
        <translation>
            <numerusform>Les données de récupération peuvent reconstruire le %n morceau manquant ou endommagé.</numerusform>
            <numerusform>Les données de récupération peuvent reconstruire les %n morceaux manquants ou endommagés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recovery data for any %n lost or damaged chunk(s) written to %1 (%2).</source>
        <translation>
            <numerusform>Données de récupération écrites dans %1 (%2)&#xa0;: elles peuvent reconstruire %n morceau perdu ou endommagé, quel qu&apos;il soit.</numerusform>
            <numerusform>Données de récupération écrites dans %1 (%2)&#xa0;: elles peuvent reconstruire %n morceaux perdus ou endommagés, quels qu&apos;ils soient.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repair</name>
    <message>
        <source>There are no recovery files for the chunks of %1 beside them in %2.</source>
        <translation>Il n&apos;y a pas de fichiers de récupération pour les morceaux de %1 à côté d&apos;eux dans %2.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Done. Nothing to repair.</source>
        <translation>Terminé. Rien à réparer.</translation>
    </message>
    <message>
        <source>Repairing...</source>
        <translation>Réparation…</translation>
    </message>
    <message>
        <source>The rebuilt %1 does not match the checksum list (listed md5=%2, read md5=%3).</source>
        <translation>Le morceau reconstruit %1 ne correspond pas à la liste de sommes de contrôle (md5 listé=%2, md5 lu=%3).</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2</source>
        <translation>Reconstruit&#xa0;: %1  md5=%2</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2 (matches the checksum list)</source>
        <translation>Reconstruit&#xa0;: %1  md5=%2 (correspond à la liste de sommes de contrôle)</translation>
    </message>
    <message>
        <source>Repair aborted by user; nothing was changed.</source>
        <translation>Réparation interrompue par l&apos;utilisateur&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was changed.</source>
        <translation>Arrêté. Rien n&apos;a été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>Checking the %n chunk(s) of %1 against their recovery data.</source>
        <translation>
            <numerusform>Vérification du %n morceau de %1 par rapport à ses données de récupération.</numerusform>
            <numerusform>Vérification des %n morceaux de %1 par rapport à leurs données de récupération.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n chunk(s) are intact; nothing to repair.</source>
        <translation>
            <numerusform>Le %n morceau est intact&#xa0;; il n&apos;y a rien à réparer.</numerusform>
            <numerusform>Les %n morceaux sont tous intacts&#xa0;; il n&apos;y a rien à réparer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) rebuilt.</source>
        <translation>
            <numerusform>Terminé. %n morceau reconstruit.</numerusform>
            <numerusform>Terminé. %n morceaux reconstruits.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be replaced (%2): the rebuilt chunk is beside it as %3.</source>
        <translation>%1 n&apos;a pas pu être remplacé (%2)&#xa0;: le morceau reconstruit est à côté, sous le nom %3.</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>Resume the stopped combine from %1?</source>
        <translation>Reprendre l&apos;assemblage arrêté à partir de %1 ?</translation>
    </message>
    <message>
        <source>Resume the stopped split from %1?</source>
        <translation>Reprendre le découpage arrêté à partir de %1 ?</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
</context>
<context>
    <name>SetChecksums</name>
    <message>
        <source>the recovery files</source>
        <translation>les fichiers de récupération</translation>
    </message>
</context>
<context>
    <name>SizeArgument</name>
    <message>
        <source>invalid chunk size &apos;%1&apos;: %2</source>
        <translation>taille de morceau «&#xa0;%1&#xa0;» non valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>give bytes, or a number with K, M or G (1024-based), or fat32</source>
        <translation>indiquez des octets, un nombre avec K, M ou G (base 1024), ou fat32</translation>
    </message>
    <message>
        <source>bytes come whole; give a unit for a fraction</source>
        <translation>les octets sont entiers&#xa0;; indiquez une unité pour une fraction</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grande</translation>
    </message>
    <message>
        <source>a chunk holds at least 1 byte</source>
        <translation>un morceau contient au moins 1 octet</translation>
    </message>
    <message>
        <source>invalid number of chunks &apos;%1&apos;: give a whole number of at least 1</source>
        <translation>nombre de morceaux «&#xa0;%1&#xa0;» non valide&#xa0;: indiquez un nombre entier d&apos;au moins 1</translation>
    </message>
    <message>
        <source>write decimals with a point, as in %1</source>
        <translation>écrivez les décimales avec un point, comme dans %1</translation>
    </message>
</context>
<context>
    <name>Split</name>
    <message>
        <source>Note: could not look for older chunks: %1</source>
        <translation>Remarque&#xa0;: impossible de rechercher des morceaux plus anciens&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please choose a valid source file.</source>
        <translation>Veuillez choisir un fichier source valide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: chunks of that name would store nothing. Choose another chunk name.</source>
        <translation>«&#xa0;%1&#xa0;» est un nom de périphérique sous Windows&#xa0;: des morceaux de ce nom n&apos;enregistreraient rien. Choisissez un autre nom de morceau.</translation>
    </message>
    <message>
        <source>This will create %1 chunks, exceeding the 3-digit extension range (.999). Extensions above 999 will use 4+ digits. Continue?</source>
        <translation>Cela va créer %1 morceaux, au-delà des extensions à 3 chiffres (.999). Les extensions au-delà de 999 auront 4 chiffres ou plus. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Découpage…</translation>
    </message>
    <message>
        <source>Split aborted by user.</source>
        <translation>Découpage interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3</source>
        <translation>Créé&#xa0;: %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Checksums written to %1 (source md5=%2)</source>
        <translation>Sommes de contrôle écrites dans %1 (source md5=%2)</translation>
    </message>
    <message>
        <source>Enter a chunk name.</source>
        <translation>Saisissez un nom de morceau.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name: &apos;.&apos; and &apos;..&apos; name folders.</source>
        <translation>Le nom de morceau «&#xa0;%1&#xa0;» doit être un nom de fichier&#xa0;: «&#xa0;.&#xa0;» et «&#xa0;..&#xa0;» désignent des dossiers.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;\&apos;, &apos;/&apos; or &apos;:&apos;.</source>
        <translation>Le nom de morceau «&#xa0;%1&#xa0;» doit être un nom de fichier sans dossier&#xa0;: il ne peut contenir ni «&#xa0;\&#xa0;», ni «&#xa0;/&#xa0;», ni «&#xa0;:&#xa0;».</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;/&apos;.</source>
        <translation>Le nom de morceau «&#xa0;%1&#xa0;» doit être un nom de fichier sans dossier&#xa0;: il ne peut pas contenir «&#xa0;/&#xa0;».</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Choisissez un nom de morceau plus court&#xa0;: «&#xa0;%1&#xa0;» ferait %2 caractères, et les noms de fichier peuvent en avoir au plus %3.</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Choisissez un nom de morceau plus court&#xa0;: «&#xa0;%1&#xa0;» ferait %2 octets, et les noms de fichier peuvent en avoir au plus %3.</translation>
    </message>
    <message>
        <source>the chunk would overwrite the source file (it is a link to it).</source>
        <translation>le morceau écraserait le fichier source (c&apos;est un lien vers lui).</translation>
    </message>
    <message>
        <source>%1 is complete.</source>
        <translation>%1 est complet.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete.</source>
        <translation>%1 à %2 sont complets.</translation>
    </message>
    <message>
        <source>%1 is incomplete and could not be removed: %2</source>
        <translation>%1 est incomplet et n&apos;a pas pu être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>No chunk is complete; the incomplete %1 was removed.</source>
        <translation>Aucun morceau n&apos;est complet&#xa0;; le morceau incomplet %1 a été supprimé.</translation>
    </message>
    <message>
        <source>%1 is complete; the incomplete %2 was removed.</source>
        <translation>%1 est complet&#xa0;; le morceau incomplet %2 a été supprimé.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete; the incomplete %3 was removed.</source>
        <translation>%1 à %2 sont complets&#xa0;; le morceau incomplet %3 a été supprimé.</translation>
    </message>
    <message>
        <source>The split of &apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>Le découpage de «&#xa0;%1&#xa0;» nécessite %2, %3 sont libres sur %4.</translation>
    </message>
    <message>
        <source>%1 chunk of %2 exists in %3.</source>
        <translation>%1 morceau de %2 existe déjà dans %3.</translation>
    </message>
    <message>
        <source>%1 chunks of %2 exist in %3.</source>
        <translation>%1 morceaux de %2 existent déjà dans %3.</translation>
    </message>
    <message>
        <source>Removed the earlier split&apos;s list %1.</source>
        <translation>La liste %1 du découpage précédent a été supprimée.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Les remplacer&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Note: %n older chunk file(s) of %1 numbered above %2 remain in %3; they are not in the new list.</source>
        <translation>
            <numerusform>Remarque&#xa0;: %n ancien fichier de morceau de %1 numéroté au-delà de %2 reste dans %3&#xa0;; il ne figure pas dans la nouvelle liste.</numerusform>
            <numerusform>Remarque&#xa0;: %n anciens fichiers de morceau de %1 numérotés au-delà de %2 restent dans %3&#xa0;; ils ne figurent pas dans la nouvelle liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n chunk(s) of the earlier split numbered above %1.</source>
        <translation>
            <numerusform>%n morceau du découpage précédent numéroté au-delà de %1 supprimé.</numerusform>
            <numerusform>%n morceaux du découpage précédent numérotés au-delà de %1 supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splitting &apos;%1&apos; (%2) into ~%n chunk(s) of %3 each.</source>
        <translation>
            <numerusform>Découpage de «&#xa0;%1&#xa0;» (%2) en ~%n morceau de %3 chacun.</numerusform>
            <numerusform>Découpage de «&#xa0;%1&#xa0;» (%2) en ~%n morceaux de %3 chacun.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Arrêté. %n morceau écrit dans %1.</numerusform>
            <numerusform>Arrêté. %n morceaux écrits dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Terminé. %n morceau écrit dans %1.</numerusform>
            <numerusform>Terminé. %n morceaux écrits dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Split complete: %n chunk(s) in %1</source>
        <translation>
            <numerusform>Découpage terminé&#xa0;: %n morceau dans %1</numerusform>
            <numerusform>Découpage terminé&#xa0;: %n morceaux dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>A split of standard input needs a chunk size; a count cannot be had before its end.</source>
        <translation>Un découpage de l&apos;entrée standard demande une taille de morceau ; un nombre ne peut être connu avant sa fin.</translation>
    </message>
    <message>
        <source>Splitting %1 into chunks of %2 each.</source>
        <translation>Découpage de %1 en morceaux de %2 chacun.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming: %n chunk(s) of an unfinished split are checked against the source and kept where they match.</source>
        <translation>
            <numerusform>Reprise : %n morceau d&apos;un découpage inachevé est comparé à la source et gardé s&apos;il correspond.</numerusform>
            <numerusform>Reprise : %n morceaux d&apos;un découpage inachevé sont comparés à la source et gardés s&apos;ils correspondent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)  md5=%3</source>
        <translation>Gardé : %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3; the chunk there did not match the source.</source>
        <translation>Créé : %1  (%2)  md5=%3 ; le morceau présent ne correspondait pas à la source.</translation>
    </message>
    <message>
        <source>%1 changed after it was written.</source>
        <translation>%1 a changé après avoir été écrit.</translation>
    </message>
    <message>
        <source>%1 is written; the recovery data is not.</source>
        <translation>%1 est écrit&#xa0;; les données de récupération ne le sont pas.</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>written</source>
        <translation>écrit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>MANQUANT</translation>
    </message>
    <message>
        <source>NOT LISTED</source>
        <translation>NON LISTÉ</translation>
    </message>
    <message>
        <source>REPAIRED</source>
        <translation>RÉPARÉ</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>(listed %1=%2, read %1=%3)</source>
        <translation>(%1 indiqué=%2, %1 lu=%3)</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>There are no recovery files to rebuild the missing or damaged chunks.</source>
        <translation>Il n&apos;y a pas de fichiers de récupération pour reconstruire les morceaux manquants ou endommagés.</translation>
    </message>
    <message>
        <source>The recovery data could not be checked: %1</source>
        <translation>Les données de récupération n&apos;ont pas pu être vérifiées&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no checksum list beside the parts to verify them against.</source>
        <translation>Il n&apos;y a pas de liste de sommes de contrôle à côté des morceaux pour les vérifier.</translation>
    </message>
    <message>
        <source>The checksum list %1 names no chunks of %2.</source>
        <translation>La liste de sommes de contrôle %1 ne nomme aucun morceau de %2.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against %2.</source>
        <translation>Vérification des morceaux de %1 par rapport à %2.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Verify aborted by user.</source>
        <translation>Vérification interrompue par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Stopped. %1.</source>
        <translation>Arrêté. %1.</translation>
    </message>
    <message>
        <source>Verify found problems: %1.</source>
        <translation>La vérification a trouvé des problèmes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The recovery files name no chunks of %1.</source>
        <translation>Les fichiers de récupération ne nomment aucun morceau de %1.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against the recovery files.</source>
        <translation>Vérification des morceaux de %1 par rapport aux fichiers de récupération.</translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in the recovery files.</source>
        <translation>
            <numerusform>Vérification terminée&#xa0;: %1 sur %n morceau listé dans les fichiers de récupération.</numerusform>
            <numerusform>Vérification terminée&#xa0;: %1 sur %n morceaux listés dans les fichiers de récupération.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in %2.</source>
        <translation>
            <numerusform>Vérification terminée&#xa0;: %1 sur %n morceau listé dans %2.</numerusform>
            <numerusform>Vérification terminée&#xa0;: %1 sur %n morceaux listés dans %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match the recovery files.</source>
        <translation>
            <numerusform>Terminé. Le %n morceau correspond aux fichiers de récupération.</numerusform>
            <numerusform>Terminé. Les %n morceaux correspondent tous aux fichiers de récupération.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match %1.</source>
        <translation>
            <numerusform>Terminé. Le %n morceau correspond à %1.</numerusform>
            <numerusform>Terminé. Les %n morceaux correspondent tous à %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
