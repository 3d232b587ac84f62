<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TMainForm</name>
    <message>
        <source>Select file to split</source>
        <translation>Selecionar o arquivo a dividir</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Selecionar a pasta de saída</translation>
    </message>
    <message>
        <source>Save combined file as</source>
        <translation>Salvar o arquivo juntado como</translation>
    </message>
    <message>
        <source>Files cannot be dropped while a split or combine runs.</source>
        <translation>Não é possível soltar arquivos enquanto uma divisão ou junção está em andamento.</translation>
    </message>
    <message>
        <source>Only files and folders can be dropped here.</source>
        <translation>Aqui só é possível soltar arquivos e pastas.</translation>
    </message>
    <message>
        <source>Only files on this computer can be dropped; %1 is not one.</source>
        <translation>Só é possível soltar arquivos deste computador; %1 não é um deles.</translation>
    </message>
    <message>
        <source>%1 cannot be dropped: it does not exist.</source>
        <translation>Não é possível soltar %1: ele não existe.</translation>
    </message>
    <message>
        <source>The table is empty.</source>
        <translation>A tabela está vazia.</translation>
    </message>
    <message>
        <source>Export table to CSV</source>
        <translation>Exportar a tabela para CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Table exported to %1</source>
        <translation>Tabela exportada para %1</translation>
    </message>
    <message>
        <source>Table exported to %1.</source>
        <translation>Tabela exportada para %1.</translation>
    </message>
    <message>
        <source>Listed MD5: %1</source>
        <translation>MD5 da lista: %1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Dividir</translation>
    </message>
    <message>
        <source>&amp;Combine</source>
        <translation>&amp;Juntar</translation>
    </message>
    <message>
        <source>Source &amp;file:</source>
        <translation>&amp;Arquivo de origem:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>Pasta de &amp;saída:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Pro&amp;curar...</translation>
    </message>
    <message>
        <source>C&amp;hunk name:</source>
        <translation>&amp;Nome das partes:</translation>
    </message>
    <message>
        <source>By chunk si&amp;ze:</source>
        <translation>Por tamanho da part&amp;e:</translation>
    </message>
    <message>
        <source>By &amp;number of chunks:</source>
        <translation>Por nú&amp;mero de partes:</translation>
    </message>
    <message>
        <source>Recover&amp;y:</source>
        <translation>Rec&amp;uperação:</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files written beside the chunks can rebuild; 0 writes none.</source>
        <translation>Quantas partes, perdidas ou danificadas em qualquer combinação, os arquivos de recuperação gravados ao lado das partes podem reconstruir; 0 não grava nenhum.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperação</translation>
    </message>
    <message>
        <source>chunk(s)</source>
        <translation>parte(s)</translation>
    </message>
    <message>
        <source>Add fol&amp;der...</source>
        <translation>Adicionar &amp;pasta...</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>Adicionar &amp;arquivos...</translation>
    </message>
    <message>
        <source>&amp;Remove selected</source>
        <translation>Rem&amp;over seleção</translation>
    </message>
    <message>
        <source>Cl&amp;ear list</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Repa&amp;ir</source>
        <translation>R&amp;eparar</translation>
    </message>
    <message>
        <source>O&amp;utput file:</source>
        <translation>Arquivo de &amp;saída:</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Export &amp;table...</source>
        <translation>Exportar &amp;tabela...</translation>
    </message>
    <message>
        <source>Clear lo&amp;g</source>
        <translation>Limpar re&amp;gistro</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>Sp&amp;lit</source>
        <translation>Di&amp;vidir</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Pronto.</translation>
    </message>
    <message>
        <source>Chunk size</source>
        <translation>Tamanho da parte</translation>
    </message>
    <message>
        <source>Chunk size unit</source>
        <translation>Unidade do tamanho da parte</translation>
    </message>
    <message>
        <source>Number of chunks</source>
        <translation>Número de partes</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Procurar o arquivo de origem</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Procurar a pasta de saída</translation>
    </message>
    <message>
        <source>Save the combined file as</source>
        <translation>Salvar o arquivo juntado como</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>The chunks written or the parts to combine, with size and MD5 checksum</source>
        <translation>As partes gravadas ou as partes a juntar, com tamanho e soma de verificação MD5</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Every step of every run, with its time</source>
        <translation>Cada etapa de cada execução, com o horário</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Progress of the running split or combine</source>
        <translation>Progresso da divisão ou junção em andamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Co&amp;mbine</source>
        <translation>J&amp;untar</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
    <message>
        <source>An operation is running. Quit anyway?</source>
        <translation>Uma operação está em andamento. Sair mesmo assim?</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Não encontrado:</translation>
    </message>
    <message>
        <source>Select folder containing parts</source>
        <translation>Selecionar a pasta que contém as partes</translation>
    </message>
    <message>
        <source>Select part files</source>
        <translation>Selecionar os arquivos das partes</translation>
    </message>
    <message>
        <source>a checksum list is no part; the combine finds it beside the parts</source>
        <translation>uma lista de somas de verificação não é uma parte; a junção a encontra ao lado das partes</translation>
    </message>
    <message>
        <source>a recovery file is no part; Repair finds it beside the parts</source>
        <translation>um arquivo de recuperação não é uma parte; “Reparar” o encontra ao lado das partes</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <source>No file manager could be started to show %1.</source>
        <translation>Não foi possível iniciar um gerenciador de arquivos para mostrar %1.</translation>
    </message>
    <message>
        <source>Split ended</source>
        <translation>Divisão concluída</translation>
    </message>
    <message>
        <source>Combine ended</source>
        <translation>Junção concluída</translation>
    </message>
    <message>
        <source>Common chunk sizes: FAT32, e-mail, CD, DVD, Blu-ray</source>
        <translation>Tamanhos de parte comuns: FAT32, e-mail, CD, DVD, Blu-ray</translation>
    </message>
    <message>
        <source>Chunk size presets</source>
        <translation>Tamanhos de parte predefinidos</translation>
    </message>
    <message>
        <source>%1 + %2 recovery data.</source>
        <translation>%1 + %2 de dados de recuperação.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;MD5</source>
        <translation>Copiar &amp;MD5</translation>
    </message>
    <message>
        <source>Copy as md5&amp;sum lines</source>
        <translation>Copiar como linhas do md5&amp;sum</translation>
    </message>
    <message>
        <source>&amp;Open containing folder</source>
        <translation>&amp;Abrir a pasta que o contém</translation>
    </message>
    <message>
        <source>Write decimals as in %1</source>
        <translation>Escreva os decimais como em %1</translation>
    </message>
    <message>
        <source>The manual is not installed beside %1.</source>
        <translation>O manual não está instalado junto a %1.</translation>
    </message>
    <message>
        <source>No web browser could be started to show the manual %1.</source>
        <translation>Nenhum navegador da web pôde ser iniciado para mostrar o manual %1.</translation>
    </message>
    <message>
        <source>Quillmere %1</source>
        <translation>Quillmere %1</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks with their checksums and joins them back, checked.</source>
        <translation>Divide um arquivo grande em partes numeradas com suas somas de verificação e as junta de volta, verificadas.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About Quillmere</source>
        <translation>&amp;Sobre o Quillmere</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Sobre o Quillmere</translation>
    </message>
    <message>
        <source>The bytes written so far are kept as %1.partial.</source>
        <translation>Os bytes gravados até agora são mantidos como %1.partial.</translation>
    </message>
    <message>
        <source>An operation is running. %1 Quit anyway?</source>
        <translation>Uma operação está em andamento. %1 Sair mesmo assim?</translation>
    </message>
    <message>
        <source>The chunks written so far are kept.</source>
        <translation>As partes gravadas até agora são mantidas.</translation>
    </message>
    <message>
        <source>The chunks stay as they were.</source>
        <translation>As partes ficam como estavam.</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>O registro está vazio.</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Salvar registro</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Arquivos de registro (*.log)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Registro salvo em %1.</translation>
    </message>
    <message>
        <source>Save log...</source>
        <translation>Salvar registro...</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Limpar registro</translation>
    </message>
    <message>
        <source>Listed %1: %2</source>
        <translation>%1 da lista: %2</translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s) from %1</source>
        <translation>
            <numerusform>%n arquivo adicionado de %1</numerusform>
            <numerusform>%n arquivos adicionados de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n file(s).</source>
        <translation>
            <numerusform>%n arquivo adicionado.</numerusform>
            <numerusform>%n arquivos adicionados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n parts</source>
        <translation>
            <numerusform>%n parte</numerusform>
            <numerusform>%n partes</numerusform>
        </translation>
    </message>
    <message>
        <source>Files cannot be opened while a split or combine runs.</source>
        <translation>Não é possível abrir arquivos enquanto uma divisão ou junção está em andamento.</translation>
    </message>
    <message>
        <source>Add recover&amp;y data...</source>
        <translation>Adicio&amp;nar dados de recuperação...</translation>
    </message>
    <message>
        <source>Add recovery data</source>
        <translation>Adicionar dados de recuperação</translation>
    </message>
    <message>
        <source>Recovery files are written beside the chunks, from which this many chunks, lost or damaged in any mix, can be rebuilt.</source>
        <translation>Arquivos de recuperação são gravados ao lado das partes, com os quais essa quantidade de partes, perdidas ou danificadas em qualquer combinação, pode ser reconstruída.</translation>
    </message>
</context>
<context>
    <name>TResultTableModel</name>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>MD5 checksum</source>
        <translation>Soma de verificação MD5</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
</TS>
