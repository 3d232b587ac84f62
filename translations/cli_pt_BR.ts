<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Checks that the parts are one complete chunk set, joins them in the order of their numbers and verifies the parts and the result against the checksum list beside them, where there is one.</source>
        <translation>Confere se as partes formam um conjunto completo, junta-as na ordem dos números delas e verifica as partes e o resultado com a lista de somas de verificação ao lado delas, quando houver.</translation>
    </message>
    <message>
        <source>The chunk files, in any order; or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Os arquivos das partes, em qualquer ordem; ou uma pasta: os arquivos dela, como “Adicionar pasta” da janela os lista.</translation>
    </message>
    <message>
        <source>Where chunks are missing or damaged and recovery files beside them can rebuild them, repair them first.</source>
        <translation>Quando houver partes faltando ou danificadas e os arquivos de recuperação ao lado delas puderem reconstruí-las, repará-las primeiro.</translation>
    </message>
    <message>
        <source>no parts to combine</source>
        <translation>nenhuma parte para juntar</translation>
    </message>
    <message>
        <source>Skipped %1: a checksum list is no part; the combine finds it beside the parts.</source>
        <translation>%1 ignorado: uma lista de somas de verificação não é uma parte; a junção a encontra ao lado das partes.</translation>
    </message>
    <message>
        <source>no parts to combine, only checksum lists</source>
        <translation>nenhuma parte para juntar, apenas listas de somas de verificação</translation>
    </message>
    <message>
        <source>Recovery files beside the parts can rebuild the missing or damaged chunks: add --repair to rebuild them, then combine.</source>
        <translation>Os arquivos de recuperação ao lado das partes podem reconstruir as partes faltantes ou danificadas: adicione --repair para reconstruí-las e depois juntar.</translation>
    </message>
    <message>
        <source>%1 exists; add --force to overwrite it</source>
        <translation>%1 já existe; adicione --force para sobrescrevê-lo</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>%1: no part files in this folder</source>
        <translation>%1: nenhum arquivo de parte nesta pasta</translation>
    </message>
    <message>
        <source>%1 is a folder: give one folder or the part files</source>
        <translation>%1 é uma pasta: informe uma só pasta ou os arquivos das partes</translation>
    </message>
    <message>
        <source>Rebuilds missing or damaged chunks in place from the recovery files (PAR2) beside them and checks them against the checksum list. Changes nothing when the damage is more than the recovery data can rebuild.</source>
        <translation>Reconstrói no lugar as partes faltantes ou danificadas a partir dos arquivos de recuperação (PAR2) ao lado delas e as confere com a lista de somas de verificação. Não altera nada quando os danos são maiores do que os dados de recuperação conseguem reconstruir.</translation>
    </message>
    <message>
        <source>Chunk files of one original file, or one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them.</source>
        <translation>Arquivos das partes de um mesmo arquivo original, ou uma pasta: os arquivos dela, como “Adicionar pasta” da janela os lista.</translation>
    </message>
    <message>
        <source>nothing to repair</source>
        <translation>nada a reparar</translation>
    </message>
    <message>
        <source>Cuts FILE into NAME.001, NAME.002, ... with the MD5 of every chunk and writes the checksum list NAME-parts.md5 beside the chunks; NAME is the file name of FILE unless --name gives another.</source>
        <translation>Corta FILE em NAME.001, NAME.002, … com o MD5 de cada parte e grava a lista de somas de verificação NAME-parts.md5 ao lado das partes; NAME é o nome de arquivo de FILE, a menos que --name informe outro.</translation>
    </message>
    <message>
        <source>Chunk size: bytes, or a number with K, M or G (1024-based) such as 100M, 1.5G or 700MB, or fat32 (4095 MB, the largest a FAT32 drive takes). Default: 10 MB, as in the window.</source>
        <translation>Tamanho da parte: bytes, ou um número com K, M ou G (base 1024), como 100M, 1.5G ou 700MB, ou fat32 (4095 MB, o máximo que uma unidade FAT32 aceita). Padrão: 10 MB, como na janela.</translation>
    </message>
    <message>
        <source>Number of chunks, instead of a size.</source>
        <translation>Número de partes, em vez de um tamanho.</translation>
    </message>
    <message>
        <source>Name the chunks NAME.001, NAME.002, ..., the list NAME-parts.md5 and the recovery files after NAME, a file name without a folder. Default: the file name of FILE.</source>
        <translation>Nomear as partes NAME.001, NAME.002, …, a lista NAME-parts.md5 e os arquivos de recuperação a partir de NAME, um nome de arquivo sem pasta. Padrão: o nome de arquivo de FILE.</translation>
    </message>
    <message>
        <source>Also write recovery files (PAR2) from which any N lost or damaged chunks can be rebuilt. Default: 0, none.</source>
        <translation>Gravar também arquivos de recuperação (PAR2) com os quais quaisquer N partes perdidas ou danificadas podem ser reconstruídas. Padrão: 0, nenhum.</translation>
    </message>
    <message>
        <source>no FILE to split</source>
        <translation>nenhum FILE para dividir</translation>
    </message>
    <message>
        <source>one FILE at a time</source>
        <translation>um FILE de cada vez</translation>
    </message>
    <message>
        <source>--recovery takes a whole number of chunks</source>
        <translation>--recovery aceita um número inteiro de partes</translation>
    </message>
    <message>
        <source>Add --force to join it anyway.</source>
        <translation>Adicione --force para juntá-lo mesmo assim.</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>Mostrar apenas erros.</translation>
    </message>
    <message>
        <source>Print one md5sum line (&quot;&lt;md5&gt;  &lt;name&gt;&quot;) per chunk or part instead of the log.</source>
        <translation>Mostrar uma linha do md5sum (“&lt;md5&gt;  &lt;name&gt;”) por parte em vez do registro.</translation>
    </message>
    <message>
        <source>Try &apos;quillmere %1 --help&apos;.</source>
        <translation>Tente “quillmere %1 --help”.</translation>
    </message>
    <message>
        <source>Usage: quillmere %1 [options] %2</source>
        <translation>Uso: quillmere %1 [opções] %2</translation>
    </message>
    <message>
        <source>Chunk files (checked against the list beside them, or against a list given with them); one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list (*.md5): the chunks it names, beside it.</source>
        <translation>Arquivos das partes (conferidos com a lista ao lado deles, ou com uma lista informada junto com eles); uma pasta: os arquivos dela, como “Adicionar pasta” da janela os lista; ou uma lista de somas de verificação (*.md5): as partes que ela nomeia, ao lado dela.</translation>
    </message>
    <message>
        <source>nothing to verify</source>
        <translation>nada a verificar</translation>
    </message>
    <message>
        <source>more than one checksum list: give one</source>
        <translation>mais de uma lista de somas de verificação: informe uma</translation>
    </message>
    <message>
        <source>Splits a large file into numbered chunks and combines them back.</source>
        <translation>Divide um arquivo grande em partes numeradas e as junta de volta.</translation>
    </message>
    <message>
        <source>Commands for scripts, without a window (see quillmere COMMAND --help):</source>
        <translation>Comandos para scripts, sem janela (veja “quillmere COMMAND --help”):</translation>
    </message>
    <message>
        <source>Open the window in this mode: split (the one FILE is the source), combine (the files are the parts, each chunk with its whole set) or verify (as combine, then Verify starts at once).</source>
        <translation>Abrir a janela neste modo: split (o único FILE é a origem), combine (os arquivos são as partes, cada uma com o conjunto completo) ou verify (como combine, e então “Verificar” começa imediatamente).</translation>
    </message>
    <message>
        <source>One file opens as the source of a split; chunk files (each with its whole set), folders and several files open as the parts of a combine; a checksum list (*.md5) or recovery file (*.par2) opens the set it names and verifies it at once.</source>
        <translation>Um único arquivo abre como origem de uma divisão; arquivos de partes (cada um com o conjunto completo), pastas e vários arquivos abrem como partes de uma junção; uma lista de somas de verificação (*.md5) ou um arquivo de recuperação (*.par2) abre o conjunto que nomeia e o verifica imediatamente.</translation>
    </message>
    <message>
        <source>--mode takes split, combine or verify, not &apos;%1&apos;.</source>
        <translation>--mode aceita split, combine ou verify, não “%1”.</translation>
    </message>
    <message>
        <source>--mode split takes one file.</source>
        <translation>--mode split aceita um único arquivo.</translation>
    </message>
    <message>
        <source>Usage: quillmere [options] [FILE...]</source>
        <translation>Uso: quillmere [opções] [FILE...]</translation>
    </message>
    <message>
        <source>Overwrite an existing output, join parts whose sizes break the set&apos;s pattern, and write where the free space looks too small.</source>
        <translation>Sobrescrever uma saída existente, juntar também partes cujos tamanhos fogem do padrão do conjunto e gravar mesmo quando o espaço livre parece insuficiente.</translation>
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
        <translation>Status de saída:
  0    concluído, e verificado quando há uma lista de somas de verificação
  1    os dados estão errados: um conjunto de partes inválido, uma
       divergência, uma parte faltando ou ilegível
  2    o comando está errado: argumentos, um tamanho, uma entrada faltando,
       uma saída que atrapalha
  3    o sistema falhou: sem espaço, um sistema de arquivos somente leitura,
       sem permissão, uma pasta impossível de criar, um erro de E/S ao gravar
  130  interrompido por Ctrl+C ou SIGTERM
</translation>
    </message>
    <message>
        <source>Replace chunks of the same name in the folder, with their list and recovery files, and write where the free space looks too small.</source>
        <translation>Substituir as partes com o mesmo nome na pasta, junto com a lista e os arquivos de recuperação delas, e gravar mesmo quando o espaço livre parece insuficiente.</translation>
    </message>
    <message>
        <source>Add --force to replace it.</source>
        <translation>Adicione --force para substituí-la.</translation>
    </message>
    <message>
        <source>Add --force to replace them.</source>
        <translation>Adicione --force para substituí-las.</translation>
    </message>
    <message>
        <source>Add --force to write anyway.</source>
        <translation>Adicione --force para gravar mesmo assim.</translation>
    </message>
    <message>
        <source>Checks every chunk that is present against its checksum list, without writing anything: one line per chunk (OK, FAILED, MISSING or NOT LISTED, in English in every language, for scripts) and a summary. The exit status is 0 only when every listed chunk is there and matches.</source>
        <translation>Confere cada parte presente com a lista de somas de verificação dela, sem gravar nada: uma linha por parte (OK, FAILED, MISSING ou NOT LISTED, em inglês em todos os idiomas, para scripts) e um resumo. O status de saída só é 0 quando todas as partes listadas estão presentes e correspondem.</translation>
    </message>
    <message>
        <source>Writes recovery files (PAR2) beside a chunk set that already exists, as a split with --recovery writes them: NAME-recovery.par2 and its volumes. Where a checksum list lies beside the chunks, they are verified against it first and a mismatch writes nothing; without one, the chunks&apos; own MD5s describe them.</source>
        <translation>Grava arquivos de recuperação (PAR2) ao lado de um conjunto de partes que já existe, como uma divisão com --recovery os grava: NAME-recovery.par2 e seus volumes. Se houver uma lista de somas de verificação ao lado das partes, elas são conferidas primeiro com ela e uma divergência não grava nada; sem lista, os MD5 das próprias partes as descrevem.</translation>
    </message>
    <message>
        <source>The chunk files of one original file, a complete set; one folder: its files, as the window&apos;s &quot;Add folder&quot; lists them; or one checksum list: the chunks it names, beside it.</source>
        <translation>Os arquivos das partes de um arquivo original, um conjunto completo; uma pasta: os arquivos dela, como “Adicionar pasta” da janela os lista; ou uma lista de somas de verificação: as partes que ela nomeia, ao lado dela.</translation>
    </message>
    <message>
        <source>How many chunks, lost or damaged in any mix, the recovery files can rebuild: 1 or more.</source>
        <translation>Quantas partes, perdidas ou danificadas em qualquer combinação, os arquivos de recuperação podem reconstruir: 1 ou mais.</translation>
    </message>
    <message>
        <source>Replace recovery files that protect the chunks already, and write where the free space looks too small.</source>
        <translation>Substituir os arquivos de recuperação que já protegem as partes, e gravar mesmo quando o espaço livre parece insuficiente.</translation>
    </message>
    <message>
        <source>--recovery N is needed, N a whole number of chunks, 1 or more</source>
        <translation>--recovery N é necessário, N um número inteiro de partes, 1 ou mais</translation>
    </message>
    <message>
        <source>The joined file, or a folder to write it into; - for standard output, the log then on standard error. Default: the original file&apos;s name beside the first part, as the window suggests it.</source>
        <translation>O arquivo juntado, ou uma pasta onde gravá-lo; - para a saída padrão, com o registro então na saída de erro. Padrão: o nome do arquivo original ao lado da primeira parte, como a janela o sugere.</translation>
    </message>
    <message>
        <source>Into standard output or a pipe, send the bytes as the parts are read instead of verifying every part first; a mismatch then ends the stream with an error.</source>
        <translation>Para a saída padrão ou um pipe, enviar os bytes à medida que as partes são lidas em vez de verificar antes cada parte; uma divergência então encerra o fluxo com um erro.</translation>
    </message>
    <message>
        <source>Go on from OUTPUT.partial, which a stopped combine kept: the parts it holds are checked and kept, the rest is appended.</source>
        <translation>Continuar a partir de OUTPUT.partial, mantido por uma junção parada: as partes que ele contém são conferidas e mantidas, o resto é acrescentado.</translation>
    </message>
    <message>
        <source>--resume needs an output file; standard output cannot be resumed</source>
        <translation>--resume precisa de um arquivo de saída; a saída padrão não pode ser retomada</translation>
    </message>
    <message>
        <source>Note: %1 holds what a stopped combine wrote; add --resume to go on from it.</source>
        <translation>Observação: %1 contém o que uma junção parada gravou; adicione --resume para continuar a partir dele.</translation>
    </message>
    <message>
        <source>The file to split; - for standard input, with --name.</source>
        <translation>O arquivo a dividir; - para a entrada padrão, com --name.</translation>
    </message>
    <message>
        <source>Folder for the chunks and the list. Default: the folder of FILE, the current folder for standard input.</source>
        <translation>Pasta para as partes e a lista. Padrão: a pasta de FILE, a pasta atual para a entrada padrão.</translation>
    </message>
    <message>
        <source>Go on from the complete chunks of an unfinished split of FILE at the same size: each is checked against FILE and kept where it matches.</source>
        <translation>Continuar a partir das partes completas de uma divisão inacabada de FILE com o mesmo tamanho: cada uma é comparada com FILE e mantida onde corresponde.</translation>
    </message>
    <message>
        <source>a split of standard input (-) needs --name NAME for its chunks</source>
        <translation>uma divisão da entrada padrão (-) precisa de --name NAME para suas partes</translation>
    </message>
    <message>
        <source>--count needs the size of FILE, which standard input (-) does not tell before its end; give --size</source>
        <translation>--count precisa do tamanho de FILE, que a entrada padrão (-) não informa antes do fim; use --size</translation>
    </message>
    <message>
        <source>--resume needs FILE to compare the chunks with; standard input (-) cannot be read again</source>
        <translation>--resume precisa de FILE para comparar as partes; a entrada padrão (-) não pode ser lida de novo</translation>
    </message>
    <message>
        <source>standard output is a terminal: send the joined bytes into a pipe or a file</source>
        <translation>a saída padrão é um terminal: envie os bytes juntados para um pipe ou um arquivo</translation>
    </message>
    <message>
        <source>standard input is a terminal: send the bytes to split through a pipe or a file</source>
        <translation>a entrada padrão é um terminal: passe os bytes a dividir por um pipe ou um arquivo</translation>
    </message>
    <message>
        <source>nothing to protect</source>
        <translation>nada a proteger</translation>
    </message>
</context>
</TS>
