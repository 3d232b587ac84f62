<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TMainForm</name>
    <message>
        <source>Select file to split</source>
        <translation>Choisir le fichier à découper</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Save combined file as</source>
        <translation>Enregistrer le fichier assemblé sous</translation>
    </message>
    <message>
        <source>Files cannot be dropped while a split or combine runs.</source>
        <translation>Impossible de déposer des fichiers pendant un découpage ou un assemblage.</translation>
    </message>
    <message>
        <source>Only files and folders can be dropped here.</source>
        <translation>Seuls des fichiers et des dossiers peuvent être déposés ici.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped; %1 is not one.</source>
        <translation>Seuls les fichiers de cet ordinateur peuvent être déposés&#xa0;; %1 n’en fait pas partie.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped: it does not exist.</source>
        <translation>Impossible de déposer %1&#xa0;: il n’existe pas.</translation>
    </message>
    <message>
        <source>The table is empty.</source>
        <translation>Le tableau est vide.</translation>
    </message>
    <message>
        <source>Export table to CSV</source>
        <translation>Exporter le tableau en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tableau exporté vers %1</translation>
    </message>
    <message>
        <source>Table exported to %1.</source>
        <translation>Tableau exporté vers %1.</translation>
    </message>
    <message>
        <source>Listed MD5: %1</source>
        <translation>MD5 de la liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Découper</translation>
    </message>
    <message>
        <source>&amp;Combine</source>
        <translation>&amp;Assembler</translation>
    </message>
    <message>
        <source>Source &amp;file:</source>
        <translation>&amp;Fichier source&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>D&amp;ossier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Parco&amp;urir...</translation>
    </message>
    <message>
        <source>C&amp;hunk name:</source>
        <translation>&amp;Nom des morceaux&#xa0;:</translation>
    </message>
    <message>
        <source>By chunk si&amp;ze:</source>
        <translation>Par &amp;taille de morceau&#xa0;:</translation>
    </message>
    <message>
        <source>By &amp;number of chunks:</source>
        <translation>Par nom&amp;bre de morceaux&#xa0;:</translation>
    </message>
    <message>
        <source>Recover&amp;y:</source>
        <translation>&amp;Récupération&#xa0;:</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files written beside the chunks can rebuild; 0 writes none.</source>
        <translation>Nombre de morceaux, perdus ou endommagés en toute combinaison, que les fichiers de récupération écrits à côté des morceaux peuvent reconstituer&#xa0;; 0 n’en écrit aucun.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>chunk(s)</source>
        <translation>morceau(x)</translation>
    </message>
    <message>
        <source>Add fol&amp;der...</source>
        <translation>Ajouter un d&amp;ossier...</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>Ajouter des &amp;fichiers...</translation>
    </message>
    <message>
        <source>&amp;Remove selected</source>
        <translation>Retirer la &amp;sélection</translation>
    </message>
    <message>
        <source>Cl&amp;ear list</source>
        <translation>Vider la &amp;liste</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Repa&amp;ir</source>
        <translation>Ré&amp;parer</translation>
    </message>
    <message>
        <source>O&amp;utput file:</source>
        <translation>Fichier de sor&amp;tie&#xa0;:</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer so&amp;us...</translation>
    </message>
    <message>
        <source>Export &amp;table...</source>
        <translation>&amp;Exporter le tableau...</translation>
    </message>
    <message>
        <source>Clear lo&amp;g</source>
        <translation>Effacer le &amp;journal</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Interrompre</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <translation>Dé&amp;couper</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>Chunk size</source>
        <translation>Taille des morceaux</translation>
    </message>
    <message>
        <source>Chunk size unit</source>
        <translation>Unité de la taille des morceaux</translation>
    </message>
    <message>
        <source>Number of chunks</source>
        <translation>Nombre de morceaux</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Parcourir pour choisir le fichier source</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Parcourir pour choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Save the combined file as</source>
        <translation>Enregistrer le fichier assemblé sous</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>The chunks written or the parts to combine, with size and MD5 checksum</source>
        <translation>Les morceaux écrits ou les morceaux à assembler, avec leur taille et leur somme de contrôle MD5</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Every step of every run, with its time</source>
        <translation>Chaque étape de chaque exécution, avec son heure</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Progress of the running split or combine</source>
        <translation>Progression du découpage ou de l’assemblage en cours</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Co&amp;mbine</source>
        <translation>Asse&amp;mbler</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Interruption...</translation>
    </message>
    <message>
        <source>An operation is running. Quit anyway?</source>
        <translation>Une opération est en cours. Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Introuvable&#xa0;:</translation>
    </message>
    <message>
        <source>Select folder containing parts</source>
        <translation>Choisir le dossier contenant les morceaux</translation>
    </message>
    <message>
        <source>Select part files</source>
        <translation>Choisir les fichiers des morceaux</translation>
    </message>
    <message>
        <source>a checksum list is no part; the combine finds it beside the parts</source>
        <translation>une liste de sommes de contrôle n’est pas un morceau&#xa0;; l’assemblage la trouve à côté des morceaux</translation>
    </message>
    <message>
        <source>a recovery file is no part; Repair finds it beside the parts</source>
        <translation>un fichier de récupération n’est pas un morceau&#xa0;; «&#xa0;Réparer&#xa0;» le trouve à côté des morceaux</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu être lancé pour afficher %1.</translation>
    </message>
    <message>
        <source>Split ended</source>
        <translation>Découpage terminé</translation>
    </message>
    <message>
        <source>Combine ended</source>
        <translation>Assemblage terminé</translation>
    </message>
    <message>
        <source>Common chunk sizes: FAT32, e-mail, CD, DVD, Blu-ray</source>
        <translation>Tailles de morceau courantes&#xa0;: FAT32, e-mail, CD, DVD, Blu-ray</translation>
    </message>
    <message>
        <source>Chunk size presets</source>
        <translation>Tailles de morceau prédéfinies</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;MD5</source>
        <translation>Copier le &amp;MD5</translation>
    </message>
    <message>
        <source>Copy as md5&amp;sum lines</source>
        <translation>Copier en lignes md5&amp;sum</translation>
    </message>
    <message>
        <source>&amp;Open containing folder</source>
        <translation>&amp;Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>%1 + %2 recovery data.</source>
        <translation>%1 + %2 de données de récupération.</translation>
    </message>
    <message>
        <source>Write decimals as in %1</source>
        <translation>Écrivez les décimales comme dans %1</translation>
    </message>
    <message>
        <source>The manual is not installed beside %1.</source>
        <translation>Le manuel n’est pas installé à côté de %1.</translation>
    </message>
    <message>
        <source>No web browser could be started to show the manual %1.</source>
        <translation>Aucun navigateur web n’a pu être lancé pour afficher le manuel %1.</translation>
    </message>
    <message>
        <source>Quillmere %1</source>
        <translation>Quillmere %1</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks with their checksums and joins them back, checked.</source>
        <translation>Découpe un gros fichier en morceaux numérotés avec leurs sommes de contrôle et les rassemble en les vérifiant.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;About Quillmere</source>
        <translation>À &amp;propos de Quillmere</translation>
    </message>
    <message>
        <source>The bytes written so far are kept as %1.partial.</source>
        <translation>Les octets écrits jusqu&apos;ici sont conservés dans %1.partial.</translation>
    </message>
    <message>
        <source>An operation is running. %1 Quit anyway?</source>
        <translation>Une opération est en cours. %1 Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The chunks written so far are kept.</source>
        <translation>Les morceaux écrits jusqu&apos;ici sont conservés.</translation>
    </message>
    <message>
        <source>The chunks stay as they were.</source>
        <translation>Les morceaux restent tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>À propos de Quillmere</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>Le journal est vide.</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Fichiers journaux (*.log)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Journal enregistré dans %1.</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Enregistrer le journal...</translation>
    </message>
    <message>
        <source>Listed %1: %2</source>
        <translation>%1 de la liste&#xa0;: %2</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s) from %1</source>
        <translation>
            <numerusform>%n fichier ajouté depuis %1</numerusform>
            <numerusform>%n fichiers ajoutés depuis %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s).</source>
        <translation>
            <numerusform>%n fichier ajouté.</numerusform>
            <numerusform>%n fichiers ajoutés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n parts</source>
        <translation>
            <numerusform>%n morceau</numerusform>
            <numerusform>%n morceaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Files cannot be opened while a split or combine runs.</source>
        <translation>Impossible d&apos;ouvrir des fichiers pendant un découpage ou un assemblage.</translation>
    </message>
    <message>
        <source>Add recover&amp;y data...</source>
        <translation>Ajouter des données de &amp;récupération...</translation>
    </message>
    <message>
        <source>Add recovery data</source>
        <translation>Ajouter des données de récupération</translation>
    </message>
    <message>
        <source>Recovery files are written beside the chunks, from which this many chunks, lost or damaged in any mix, can be rebuilt.</source>
        <translation>Des fichiers de récupération sont écrits à côté des morceaux&#xa0;; ils permettent de reconstruire autant de morceaux, perdus ou endommagés en toute combinaison.</translation>
    </message>
</context>
<context>
    <name>TResultTableModel</name>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>MD5 checksum</source>
        <translation>Somme de contrôle MD5</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
</TS>
