<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ChecksumList</name>
    <message>
        <source>The selected parts do not match the checksum list %1:</source>
        <translation>As partes selecionadas não correspondem à lista de somas de verificação %1:</translation>
    </message>
    <message>
        <source>listed but not selected: %1</source>
        <translation>na lista, mas não selecionadas: %1</translation>
    </message>
    <message>
        <source>selected but not listed: %1</source>
        <translation>selecionadas, mas não na lista: %1</translation>
    </message>
    <message>
        <source>Select exactly the chunks that the list names, or remove chunks left from an earlier split, and try again.</source>
        <translation>Selecione exatamente as partes que a lista nomeia, ou remova as partes que sobraram de uma divisão anterior, e tente novamente.</translation>
    </message>
    <message>
        <source>The checksum list %1 lists %2 twice with different checksums: %3 and %4. Correct or remove the list and try again.</source>
        <translation>A lista de somas de verificação %1 cita %2 duas vezes com somas de verificação diferentes: %3 e %4. Corrija ou remova a lista e tente novamente.</translation>
    </message>
    <message>
        <source>The selected parts do not match the recovery files:</source>
        <translation>As partes selecionadas não correspondem aos arquivos de recuperação:</translation>
    </message>
    <message numerus="yes">
        <source>The checksum list %1 is %2, larger than any list of %n part(s) can be (%3 at most); it was not read. Remove or rename it and try again.</source>
        <translation>
            <numerusform>A lista de somas de verificação %1 tem %2, mais do que qualquer lista de %n parte pode ter (%3 no máximo); ela não foi lida. Remova-a ou renomeie-a e tente novamente.</numerusform>
            <numerusform>A lista de somas de verificação %1 tem %2, mais do que qualquer lista de %n partes pode ter (%3 no máximo); ela não foi lida. Remova-a ou renomeie-a e tente novamente.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChunkPlan</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Specify exactly one of chunk size or chunk count.</source>
        <translation>Informe o tamanho das partes ou o número de partes, não ambos.</translation>
    </message>
    <message>
        <source>The input file is empty; nothing to split.</source>
        <translation>O arquivo de entrada está vazio; não há nada a dividir.</translation>
    </message>
    <message>
        <source>Cannot create %1 chunks from a %2-byte file.</source>
        <translation>Não é possível criar %1 partes a partir de um arquivo de %2 bytes.</translation>
    </message>
</context>
<context>
    <name>ChunkSet</name>
    <message>
        <source>&apos;%1&apos; is not a chunk file (no numeric extension).</source>
        <translation>“%1” não é um arquivo de parte (sem extensão numérica).</translation>
    </message>
    <message>
        <source>The files are chunks of more than one original file (&apos;%1&apos; and &apos;%2&apos;).</source>
        <translation>Os arquivos são partes de mais de um arquivo original (“%1” e “%2”).</translation>
    </message>
    <message>
        <source>Chunk %1 is given twice.</source>
        <translation>A parte %1 foi informada duas vezes.</translation>
    </message>
    <message>
        <source>%1 names no chunk files.</source>
        <translation>%1 não nomeia nenhum arquivo de parte.</translation>
    </message>
    <message>
        <source>None of the chunks that %1 names is in %2.</source>
        <translation>Nenhuma das partes que %1 nomeia está em %2.</translation>
    </message>
    <message>
        <source>, ... and %1 more</source>
        <translation>, … e mais %1</translation>
    </message>
    <message>
        <source>No part files were selected.</source>
        <translation>Nenhum arquivo de parte foi selecionado.</translation>
    </message>
    <message>
        <source>These selected file(s) are not numbered chunks and don&apos;t belong to the set:</source>
        <translation>Estes arquivos selecionados não são partes numeradas e não pertencem ao conjunto:</translation>
    </message>
    <message>
        <source>Remove them and try again.</source>
        <translation>Remova-os e tente novamente.</translation>
    </message>
    <message>
        <source>The selected chunks belong to more than one original file:</source>
        <translation>As partes selecionadas pertencem a mais de um arquivo original:</translation>
    </message>
    <message>
        <source>Combine one set at a time.</source>
        <translation>Junte um conjunto de cada vez.</translation>
    </message>
    <message>
        <source>Duplicate chunk number %1 was selected:</source>
        <translation>A parte número %1 foi selecionada duas vezes:</translation>
    </message>
    <message>
        <source>The chunk sequence must start at .001, but the lowest chunk found is %1.</source>
        <translation>A sequência de partes deve começar em .001, mas a menor parte encontrada é %1.</translation>
    </message>
    <message>
        <source>The first part (.001) is missing.</source>
        <translation>A primeira parte (.001) está faltando.</translation>
    </message>
    <message>
        <source>The chunk set is incomplete. Expected .001 through %1 (%2 parts) but these are missing:</source>
        <translation>O conjunto de partes está incompleto. Esperadas de .001 a %1 (%2 partes), mas estas estão faltando:</translation>
    </message>
</context>
<context>
    <name>ChunkSizes</name>
    <message>
        <source>Enter a valid chunk size.</source>
        <translation>Digite um tamanho de parte válido.</translation>
    </message>
    <message>
        <source>Enter a valid number of chunks.</source>
        <translation>Digite um número de partes válido.</translation>
    </message>
    <message>
        <source>FAT32 drive (largest file 4 GB)</source>
        <translation>Unidade FAT32 (arquivo máximo de 4 GB)</translation>
    </message>
    <message>
        <source>E-mail attachment (25 MB limit)</source>
        <translation>Anexo de e-mail (limite de 25 MB)</translation>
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
        <translation>Escolha um arquivo de origem para ver as partes que uma divisão cria.</translation>
    </message>
    <message>
        <source>The source file does not exist.</source>
        <translation>O arquivo de origem não existe.</translation>
    </message>
    <message>
        <source>Source %1: 1 chunk(s) of %2.</source>
        <translation>Origem %1: 1 parte de %2.</translation>
    </message>
    <message>
        <source>Names go past .999.</source>
        <translation>Os nomes passam de .999.</translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2.</source>
        <translation>
            <numerusform>Origem %1: %n parte de %2.</numerusform>
            <numerusform>Origem %1: %n partes de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Source %1: %n chunk(s) of %2, the last %3.</source>
        <translation>
            <numerusform>Origem %1: %n parte de %2, a última de %3.</numerusform>
            <numerusform>Origem %1: %n partes de %2, a última de %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>Output file must differ from the parts.</source>
        <translation>O arquivo de saída deve ser diferente das partes.</translation>
    </message>
    <message>
        <source>The output must differ from the checksum list %1, which is read to check the parts. Choose another output file name.</source>
        <translation>A saída deve ser diferente da lista de somas de verificação %1, que é lida para conferir as partes. Escolha outro nome para o arquivo de saída.</translation>
    </message>
    <message>
        <source>Verified: the output matches %1.</source>
        <translation>Verificado: a saída corresponde a %1.</translation>
    </message>
    <message>
        <source>%1 is %2 where the parts before it are %3: it may be cut short.</source>
        <translation>%1 tem %2, enquanto as partes anteriores têm %3: pode estar truncado.</translation>
    </message>
    <message>
        <source>Not verified: there is no checksum list beside the parts, so the joined file could not be checked.</source>
        <translation>Não verificado: não há nenhuma lista de somas de verificação ao lado das partes, então o arquivo juntado não pôde ser conferido.</translation>
    </message>
    <message>
        <source>Not verified: %1 names neither these parts nor their original file, so the joined file could not be checked.</source>
        <translation>Não verificado: %1 não nomeia nem estas partes nem o arquivo original delas, então o arquivo juntado não pôde ser conferido.</translation>
    </message>
    <message>
        <source>The last part is as large as the others: chunks after it, if there were any, would not be noticed.</source>
        <translation>A última parte é tão grande quanto as outras: se houvesse partes depois dela, isso não seria notado.</translation>
    </message>
    <message>
        <source>These chunks are missing: %1.</source>
        <translation>Estas partes estão faltando: %1.</translation>
    </message>
    <message>
        <source>Recovery files beside the parts may rebuild the missing or damaged chunks. Repair the chunks, then combine them?</source>
        <translation>Os arquivos de recuperação ao lado das partes podem reconstruir as partes faltantes ou danificadas. Reparar as partes e depois juntá-las?</translation>
    </message>
    <message>
        <source>Choose an output file name.</source>
        <translation>Escolha um nome para o arquivo de saída.</translation>
    </message>
    <message>
        <source>Invalid chunk set.</source>
        <translation>Conjunto de partes inválido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: an output of that name would store nothing. Choose another output file name.</source>
        <translation>“%1” é um nome de dispositivo no Windows: uma saída com esse nome não gravaria nada. Escolha outro nome para o arquivo de saída.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists. Overwrite?</source>
        <translation>“%1” já existe. Sobrescrever?</translation>
    </message>
    <message>
        <source>Combining...</source>
        <translation>Juntando…</translation>
    </message>
    <message>
        <source>Note: %1 names neither these parts nor their original file; it is not used.</source>
        <translation>Observação: %1 não nomeia nem estas partes nem o arquivo original delas; ela não é usada.</translation>
    </message>
    <message>
        <source>Checking against %1.</source>
        <translation>Conferindo com %1.</translation>
    </message>
    <message>
        <source>Note: %1 names the original file &apos;%2&apos;; the output is named &apos;%3&apos;.</source>
        <translation>Observação: %1 nomeia o arquivo original “%2”; a saída se chama “%3”.</translation>
    </message>
    <message>
        <source>Combine aborted by user.</source>
        <translation>Junção cancelada pelo usuário.</translation>
    </message>
    <message>
        <source>Appended %1  (%2)</source>
        <translation>Acrescentada %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. Partial output at %1.</source>
        <translation>Parado. Saída parcial em %1.</translation>
    </message>
    <message>
        <source>Done. %1 written to %2.</source>
        <translation>Concluído. %1 gravados em %2.</translation>
    </message>
    <message>
        <source>Combine complete. Output md5=%1  (%2)</source>
        <translation>Junção concluída. md5 da saída=%1  (%2)</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;: the existing file is as it was.</source>
        <translation>Nada foi gravado com o nome “%1”: o arquivo existente está como estava.</translation>
    </message>
    <message>
        <source>Nothing was written under the name &apos;%1&apos;.</source>
        <translation>Nada foi gravado com o nome “%1”.</translation>
    </message>
    <message>
        <source>Join anyway?</source>
        <translation>Juntar mesmo assim?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>“%1” precisa de %2, há %3 livres em %4.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files: they give it %2 bytes, %3 were read.</source>
        <translation>%1 não corresponde aos arquivos de recuperação: eles indicam %2 bytes, foram lidos %3.</translation>
    </message>
    <message>
        <source>%1 does not match the recovery files (listed md5=%2, read md5=%3).</source>
        <translation>%1 não corresponde aos arquivos de recuperação (md5 indicado=%2, md5 lido=%3).</translation>
    </message>
    <message>
        <source>%1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>%1 não corresponde à lista de somas de verificação %2 (%3 na lista=%4, %3 lido=%5).</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2: it gives %3 bytes, %4 were written.</source>
        <translation>O arquivo juntado %1 não corresponde à lista de somas de verificação %2: ela indica %3 bytes, foram gravados %4.</translation>
    </message>
    <message>
        <source>The joined file %1 does not match the checksum list %2 (listed %3=%4, read %3=%5).</source>
        <translation>O arquivo juntado %1 não corresponde à lista de somas de verificação %2 (%3 na lista=%4, %3 lido=%5).</translation>
    </message>
    <message>
        <source>Checking against the recovery files.</source>
        <translation>Conferindo com os arquivos de recuperação.</translation>
    </message>
    <message>
        <source>Done, not verified: no checksums beside the parts. %1 written to %2.</source>
        <translation>Concluído, não verificado: não há somas de verificação ao lado das partes. %1 gravados em %2.</translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match the recovery files.</source>
        <translation>
            <numerusform>Verificado: a %n parte corresponde aos arquivos de recuperação.</numerusform>
            <numerusform>Verificado: todas as %n partes correspondem aos arquivos de recuperação.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) and the output match %1.</source>
        <translation>
            <numerusform>Verificado: a %n parte e a saída correspondem a %1.</numerusform>
            <numerusform>Verificado: todas as %n partes e a saída correspondem a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verified: all %n part(s) match %1; it has no line for the output.</source>
        <translation>
            <numerusform>Verificado: a %n parte corresponde a %1; a lista não tem nenhuma linha para a saída.</numerusform>
            <numerusform>Verificado: todas as %n partes correspondem a %1; a lista não tem nenhuma linha para a saída.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combining %n part(s) into &apos;%1&apos; (order by numeric extension).</source>
        <translation>
            <numerusform>Juntando %n parte em “%1” (na ordem da extensão numérica).</numerusform>
            <numerusform>Juntando %n partes em “%1” (na ordem da extensão numérica).</numerusform>
        </translation>
    </message>
    <message>
        <source>Verifying every part before the first byte goes out.</source>
        <translation>Verificando cada parte antes de o primeiro byte sair.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written to %1.</source>
        <translation>Parado. Nada foi gravado em %1.</translation>
    </message>
    <message>
        <source>Checking the %1 that %2 holds.</source>
        <translation>Conferindo os %1 que %2 contém.</translation>
    </message>
    <message>
        <source>%1 does not match from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 não corresponde a partir de %2: seus últimos %3 são cortados e juntados de novo.</translation>
    </message>
    <message>
        <source>%1 ends inside a part from %2 on: its last %3 are cut and joined again.</source>
        <translation>%1 termina no meio de uma parte a partir de %2: seus últimos %3 são cortados e juntados de novo.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming after %n part(s) (%1) that match.</source>
        <translation>
            <numerusform>Retomando após %n parte (%1) que corresponde.</numerusform>
            <numerusform>Retomando após %n partes (%1) que correspondem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)</source>
        <translation>Mantida %1  (%2)</translation>
    </message>
    <message>
        <source>Stopped. %1 sent to %2.</source>
        <translation>Parado. %1 enviados para %2.</translation>
    </message>
    <message>
        <source>%1 bytes of the joined file were already sent to %2: what it got is incomplete.</source>
        <translation>%1 bytes do arquivo juntado já foram enviados para %2: o que ele recebeu está incompleto.</translation>
    </message>
    <message>
        <source>Nothing was sent to %1.</source>
        <translation>Nada foi enviado para %1.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>saída padrão</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>MD5: %1 code, up to %2 streams side by side; %3 for one</source>
        <translation>MD5: código %1, até %2 fluxos em paralelo; %3 para um só</translation>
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
        <translation>Não é possível abrir o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Não é possível ler o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;: %2</source>
        <translation>Não é possível excluir o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the name is reserved for a device by Windows</source>
        <translation>o Windows reserva esse nome para um dispositivo</translation>
    </message>
    <message>
        <source>another program has it open for writing</source>
        <translation>outro programa o mantém aberto para gravação</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was read.</source>
        <translation>O arquivo “%1” mudou enquanto era lido.</translation>
    </message>
    <message>
        <source>Unable to list folder &quot;%1&quot;: %2</source>
        <translation>Não é possível listar a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;: %2</source>
        <translation>Não é possível criar a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>the system took none of the bytes</source>
        <translation>o sistema não aceitou nenhum dos bytes</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>The name of &apos;%1&apos; in %2 is not valid UTF-8: it cannot be represented as text, so Quillmere cannot reach it by that name. Rename it and try again.</source>
        <translation>O nome de “%1” em %2 não é UTF-8 válido: ele não pode ser representado como texto, então o Quillmere não consegue acessá-lo por esse nome. Renomeie-o e tente novamente.</translation>
    </message>
</context>
<context>
    <name>FolderParts</name>
    <message>
        <source>Skipped %1: %2.</source>
        <translation>%1 ignorado: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>ele não pode ser lido: %1</translation>
    </message>
    <message>
        <source>a pipe, not a regular file</source>
        <translation>um pipe, não um arquivo comum</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>a link to a file that does not exist</source>
        <translation>um link para um arquivo que não existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>o nome dele não é UTF-8 válido</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n file(s) not named like chunks, such as %1.</source>
        <translation>
            <numerusform>%n arquivo sem nome de parte deixado de fora, como %1.</numerusform>
            <numerusform>%n arquivos sem nome de parte deixados de fora, como %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n chunk(s) of the set of %1 from %2</source>
        <translation>
            <numerusform>%n parte do conjunto de %1 adicionada de %2</numerusform>
            <numerusform>%n partes do conjunto de %1 adicionadas de %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Jobs</name>
    <message>
        <source>Add the part files or a folder first.</source>
        <translation>Adicione primeiro os arquivos das partes ou uma pasta.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERRO: %1</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Erro.</translation>
    </message>
    <message>
        <source>Write anyway?</source>
        <translation>Gravar mesmo assim?</translation>
    </message>
    <message>
        <source>Chunks of %1 do not fit on %2: a FAT32 drive stores no file of 4 GiB or more. Choose 4095 MB (fat32) or less.</source>
        <translation>Partes de %1 não cabem em %2: uma unidade FAT32 não aceita arquivos de 4 GiB ou mais. Escolha 4095 MB (fat32) ou menos.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
</context>
<context>
    <name>Protect</name>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>O arquivo de recuperação “%1” teria %2 caracteres, e nomes de arquivo podem ter no máximo %3 caracteres.</translation>
    </message>
    <message>
        <source>The recovery file &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>O arquivo de recuperação “%1” teria %2 bytes, e nomes de arquivo podem ter no máximo %3 bytes.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>Recovery files for the chunks of %1 exist in %2: %3.</source>
        <translation>Já existem arquivos de recuperação para as partes de %1 em %2: %3.</translation>
    </message>
    <message>
        <source>The recovery data for %1 needs %2, %3 is free on %4.</source>
        <translation>Os dados de recuperação de %1 precisam de %2, há %3 livres em %4.</translation>
    </message>
    <message numerus="yes">
        <source>Writing recovery data for the %n chunk(s) of %1.</source>
        <translation>
            <numerusform>Gravando os dados de recuperação da %n parte de %1.</numerusform>
            <numerusform>Gravando os dados de recuperação das %n partes de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding recovery data aborted by user; nothing was written.</source>
        <translation>Adição dos dados de recuperação cancelada pelo usuário; nada foi gravado.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was written.</source>
        <translation>Parado. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Done. Recovery data written.</source>
        <translation>Concluído. Dados de recuperação gravados.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n earlier recovery file(s) of these chunks.</source>
        <translation>
            <numerusform>%n arquivo de recuperação anterior destas partes foi removido.</numerusform>
            <numerusform>%n arquivos de recuperação anteriores destas partes foram removidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chunks do not match %1; no recovery data was written.</source>
        <translation>As partes não correspondem a %1; nenhum dado de recuperação foi gravado.</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Substituí-los?</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Writing recovery data...</source>
        <translation>Gravando os dados de recuperação…</translation>
    </message>
    <message>
        <source>Removed the recovery files of an earlier split of %1; they would not match the new chunks.</source>
        <translation>Os arquivos de recuperação de uma divisão anterior de %1 foram removidos; eles não corresponderiam às novas partes.</translation>
    </message>
    <message>
        <source>The chunk &quot;%1&quot; changed after it was written.</source>
        <translation>A parte “%1” mudou depois de ser gravada.</translation>
    </message>
    <message>
        <source>Recovery data cannot name the file &quot;%1&quot;.</source>
        <translation>Os dados de recuperação não podem nomear o arquivo “%1”.</translation>
    </message>
    <message>
        <source>Recovery data cannot protect two identical files named &quot;%1&quot;.</source>
        <translation>Os dados de recuperação não podem proteger dois arquivos idênticos chamados “%1”.</translation>
    </message>
    <message>
        <source>Recovery data cannot cover these chunks: they would be cut into %1 pieces, more than the %2 the format allows.</source>
        <translation>Os dados de recuperação não podem cobrir estas partes: elas seriam cortadas em %1 pedaços, mais do que os %2 que o formato permite.</translation>
    </message>
    <message>
        <source>The data of &quot;%1&quot; differs from its first 16 KiB read before.</source>
        <translation>Os dados de “%1” diferem dos primeiros 16 KiB lidos antes.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Parado.</translation>
    </message>
    <message>
        <source>Recovery data needs at least one chunk.</source>
        <translation>Os dados de recuperação precisam de pelo menos uma parte.</translation>
    </message>
    <message>
        <source>Recovery data can protect at most %1 chunks; this split has %2.</source>
        <translation>Os dados de recuperação podem proteger no máximo %1 partes; esta divisão tem %2.</translation>
    </message>
    <message>
        <source>The number of chunks that recovery data can rebuild must be at least 1.</source>
        <translation>O número de partes que os dados de recuperação podem reconstruir deve ser pelo menos 1.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunk.</source>
        <translation>Os dados de recuperação não podem reconstruir %1 partes de uma divisão em %2 parte.</translation>
    </message>
    <message>
        <source>Recovery data cannot rebuild %1 chunks of a split into %2 chunks.</source>
        <translation>Os dados de recuperação não podem reconstruir %1 partes de uma divisão em %2 partes.</translation>
    </message>
    <message>
        <source>Recovery data can rebuild at most %1 chunks.</source>
        <translation>Os dados de recuperação podem reconstruir no máximo %1 partes.</translation>
    </message>
    <message>
        <source>Recovery data cannot protect chunks that are all empty.</source>
        <translation>Os dados de recuperação não podem proteger partes que estão todas vazias.</translation>
    </message>
    <message>
        <source>%1 chunk&apos;s worth</source>
        <translation>o equivalente a %1 parte</translation>
    </message>
    <message>
        <source>%1 chunks&apos; worth</source>
        <translation>o equivalente a %1 partes</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; changed while it was read.</source>
        <translation>O arquivo de recuperação “%1” mudou enquanto era lido.</translation>
    </message>
    <message>
        <source>The rebuilt file &quot;%1&quot; does not match the recovery data: the files changed while they were repaired. Nothing was changed.</source>
        <translation>O arquivo reconstruído “%1” não corresponde aos dados de recuperação: os arquivos mudaram enquanto eram reparados. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Too much damage to repair at once: %1 of data to rebuild, more than the %2 one repair can solve. Nothing was changed.</source>
        <translation>Danos demais para reparar de uma vez: %1 de dados a reconstruir, enquanto um reparo consegue resolver no máximo %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunk. Nothing was changed.</source>
        <translation>Estes arquivos de recuperação não podem reparar estes danos: nenhuma combinação dos dados de recuperação deles reconstrói %1 parte faltante ou danificada. Nada foi alterado.</translation>
    </message>
    <message>
        <source>These recovery files cannot rebuild this damage: no combination of their recovery data rebuilds the %1 missing or damaged chunks. Nothing was changed.</source>
        <translation>Estes arquivos de recuperação não podem reparar estes danos: nenhuma combinação dos dados de recuperação deles reconstrói as %1 partes faltantes ou danificadas. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunk is missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Danos demais para reparar: %1 parte está faltando ou danificada, com %2 de dados a reconstruir, mas os dados de recuperação só podem reconstruir %3. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Too much damage to repair: %1 chunks are missing or damaged, with %2 of data to rebuild, but the recovery data can rebuild only %3. Nothing was changed.</source>
        <translation>Danos demais para reparar: %1 partes estão faltando ou danificadas, com %2 de dados a reconstruir, mas os dados de recuperação só podem reconstruir %3. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of their set (its main packet is damaged or missing).</source>
        <translation>Falta aos arquivos de recuperação a descrição do conjunto deles (o pacote principal está danificado ou faltando).</translation>
    </message>
    <message>
        <source>The recovery files describe more files than the format allows.</source>
        <translation>Os arquivos de recuperação descrevem mais arquivos do que o formato permite.</translation>
    </message>
    <message>
        <source>The recovery files lack the description of a file they protect (its packets are damaged or missing).</source>
        <translation>Falta aos arquivos de recuperação a descrição de um arquivo que eles protegem (os pacotes dele estão danificados ou faltando).</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot;, which is not a plain file name in their folder.</source>
        <translation>Os arquivos de recuperação nomeiam “%1”, que não é um nome de arquivo simples na pasta deles.</translation>
    </message>
    <message>
        <source>The recovery files name &quot;%1&quot; twice.</source>
        <translation>Os arquivos de recuperação nomeiam “%1” duas vezes.</translation>
    </message>
    <message>
        <source>The recovery files describe &quot;%1&quot; inconsistently.</source>
        <translation>Os arquivos de recuperação descrevem “%1” de forma inconsistente.</translation>
    </message>
    <message>
        <source>The recovery files describe more data than the format allows.</source>
        <translation>Os arquivos de recuperação descrevem mais dados do que o formato permite.</translation>
    </message>
    <message>
        <source>No recovery data was found in these files.</source>
        <translation>Nenhum dado de recuperação foi encontrado nestes arquivos.</translation>
    </message>
    <message>
        <source>The recovery files are damaged: their slices of %1 bytes are larger than any file they describe.</source>
        <translation>Os arquivos de recuperação estão danificados: seus blocos de %1 bytes são maiores que qualquer arquivo que descrevem.</translation>
    </message>
    <message numerus="yes">
        <source>The recovery data can rebuild the %n missing or damaged chunk(s).</source>
        <translation>
            <numerusform>Os dados de recuperação podem reconstruir a %n parte faltante ou danificada.</numerusform>
            <numerusform>Os dados de recuperação podem reconstruir as %n partes faltantes ou danificadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recovery data for any %n lost or damaged chunk(s) written to %1 (%2).</source>
        <translation>
            <numerusform>Dados de recuperação gravados em %1 (%2): reconstroem qualquer %n parte perdida ou danificada.</numerusform>
            <numerusform>Dados de recuperação gravados em %1 (%2): reconstroem quaisquer %n partes perdidas ou danificadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Repair</name>
    <message>
        <source>There are no recovery files for the chunks of %1 beside them in %2.</source>
        <translation>Não há arquivos de recuperação para as partes de %1 ao lado delas em %2.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Conferindo…</translation>
    </message>
    <message>
        <source>Done. Nothing to repair.</source>
        <translation>Concluído. Nada a reparar.</translation>
    </message>
    <message>
        <source>Repairing...</source>
        <translation>Reparando…</translation>
    </message>
    <message>
        <source>The rebuilt %1 does not match the checksum list (listed md5=%2, read md5=%3).</source>
        <translation>A parte reconstruída %1 não corresponde à lista de somas de verificação (md5 na lista=%2, md5 lido=%3).</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2</source>
        <translation>Reconstruída %1  md5=%2</translation>
    </message>
    <message>
        <source>Rebuilt %1  md5=%2 (matches the checksum list)</source>
        <translation>Reconstruída %1  md5=%2 (corresponde à lista de somas de verificação)</translation>
    </message>
    <message>
        <source>Repair aborted by user; nothing was changed.</source>
        <translation>Reparo cancelado pelo usuário; nada foi alterado.</translation>
    </message>
    <message>
        <source>Stopped. Nothing was changed.</source>
        <translation>Parado. Nada foi alterado.</translation>
    </message>
    <message numerus="yes">
        <source>Checking the %n chunk(s) of %1 against their recovery data.</source>
        <translation>
            <numerusform>Conferindo a %n parte de %1 com os dados de recuperação dela.</numerusform>
            <numerusform>Conferindo as %n partes de %1 com os dados de recuperação delas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n chunk(s) are intact; nothing to repair.</source>
        <translation>
            <numerusform>A %n parte está intacta; não há nada a reparar.</numerusform>
            <numerusform>Todas as %n partes estão intactas; não há nada a reparar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) rebuilt.</source>
        <translation>
            <numerusform>Concluído. %n parte reconstruída.</numerusform>
            <numerusform>Concluído. %n partes reconstruídas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be replaced (%2): the rebuilt chunk is beside it as %3.</source>
        <translation>Não foi possível substituir %1 (%2): a parte reconstruída está ao lado como %3.</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>Resume the stopped combine from %1?</source>
        <translation>Retomar a junção parada a partir de %1?</translation>
    </message>
    <message>
        <source>Resume the stopped split from %1?</source>
        <translation>Retomar a divisão parada a partir de %1?</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Começar de novo</translation>
    </message>
</context>
<context>
    <name>SetChecksums</name>
    <message>
        <source>the recovery files</source>
        <translation>os arquivos de recuperação</translation>
    </message>
</context>
<context>
    <name>SizeArgument</name>
    <message>
        <source>invalid chunk size &apos;%1&apos;: %2</source>
        <translation>tamanho de parte inválido “%1”: %2</translation>
    </message>
    <message>
        <source>give bytes, or a number with K, M or G (1024-based), or fat32</source>
        <translation>informe bytes, ou um número com K, M ou G (base 1024), ou fat32</translation>
    </message>
    <message>
        <source>bytes come whole; give a unit for a fraction</source>
        <translation>bytes são inteiros; informe uma unidade para uma fração</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>a chunk holds at least 1 byte</source>
        <translation>uma parte contém pelo menos 1 byte</translation>
    </message>
    <message>
        <source>invalid number of chunks &apos;%1&apos;: give a whole number of at least 1</source>
        <translation>número de partes inválido “%1”: informe um número inteiro de pelo menos 1</translation>
    </message>
    <message>
        <source>write decimals with a point, as in %1</source>
        <translation>escreva os decimais com ponto, como em %1</translation>
    </message>
</context>
<context>
    <name>Split</name>
    <message>
        <source>Note: could not look for older chunks: %1</source>
        <translation>Observação: não foi possível procurar partes mais antigas: %1</translation>
    </message>
    <message>
        <source>the chunk would overwrite the source file (it is a link to it).</source>
        <translation>a parte sobrescreveria o arquivo de origem (ela é um link para ele).</translation>
    </message>
    <message>
        <source>Please choose a valid source file.</source>
        <translation>Escolha um arquivo de origem válido.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a device name on Windows: chunks of that name would store nothing. Choose another chunk name.</source>
        <translation>“%1” é um nome de dispositivo no Windows: partes com esse nome não gravariam nada. Escolha outro nome para as partes.</translation>
    </message>
    <message>
        <source>This will create %1 chunks, exceeding the 3-digit extension range (.999). Extensions above 999 will use 4+ digits. Continue?</source>
        <translation>Isto criará %1 partes, além do intervalo de extensões de 3 dígitos (.999). Extensões acima de 999 terão 4 ou mais dígitos. Continuar?</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Dividindo…</translation>
    </message>
    <message>
        <source>Split aborted by user.</source>
        <translation>Divisão cancelada pelo usuário.</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3</source>
        <translation>Criada %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Checksums written to %1 (source md5=%2)</source>
        <translation>Somas de verificação gravadas em %1 (md5 da origem=%2)</translation>
    </message>
    <message>
        <source>Enter a chunk name.</source>
        <translation>Digite um nome para as partes.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name: &apos;.&apos; and &apos;..&apos; name folders.</source>
        <translation>O nome das partes “%1” deve ser um nome de arquivo: “.” e “..” nomeiam pastas.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;\&apos;, &apos;/&apos; or &apos;:&apos;.</source>
        <translation>O nome das partes “%1” deve ser um nome de arquivo sem pasta: ele não pode conter “\”, “/” nem “:”.</translation>
    </message>
    <message>
        <source>The chunk name &apos;%1&apos; must be a file name without a folder: it may not contain &apos;/&apos;.</source>
        <translation>O nome das partes “%1” deve ser um nome de arquivo sem pasta: ele não pode conter “/”.</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 characters, and file names may be at most %3 characters.</source>
        <translation>Escolha um nome de parte mais curto: “%1” teria %2 caracteres, e nomes de arquivo podem ter no máximo %3 caracteres.</translation>
    </message>
    <message>
        <source>Choose a shorter chunk name: &apos;%1&apos; would be %2 bytes, and file names may be at most %3 bytes.</source>
        <translation>Escolha um nome de parte mais curto: “%1” teria %2 bytes, e nomes de arquivo podem ter no máximo %3 bytes.</translation>
    </message>
    <message>
        <source>%1 chunk of %2 exists in %3.</source>
        <translation>Já existe %1 parte de %2 em %3.</translation>
    </message>
    <message>
        <source>%1 chunks of %2 exist in %3.</source>
        <translation>Já existem %1 partes de %2 em %3.</translation>
    </message>
    <message>
        <source>Removed the earlier split&apos;s list %1.</source>
        <translation>A lista %1 da divisão anterior foi removida.</translation>
    </message>
    <message>
        <source>%1 is complete.</source>
        <translation>A parte %1 está completa.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete.</source>
        <translation>As partes de %1 a %2 estão completas.</translation>
    </message>
    <message>
        <source>%1 is incomplete and could not be removed: %2</source>
        <translation>A parte %1 está incompleta e não pôde ser removida: %2</translation>
    </message>
    <message>
        <source>No chunk is complete; the incomplete %1 was removed.</source>
        <translation>Nenhuma parte está completa; a parte incompleta %1 foi removida.</translation>
    </message>
    <message>
        <source>%1 is complete; the incomplete %2 was removed.</source>
        <translation>A parte %1 está completa; a parte incompleta %2 foi removida.</translation>
    </message>
    <message>
        <source>%1 to %2 are complete; the incomplete %3 was removed.</source>
        <translation>As partes de %1 a %2 estão completas; a parte incompleta %3 foi removida.</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Substituí-la?</translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Substituí-las?</translation>
    </message>
    <message>
        <source>The split of &apos;%1&apos; needs %2, %3 is free on %4.</source>
        <translation>A divisão de “%1” precisa de %2, há %3 livres em %4.</translation>
    </message>
    <message numerus="yes">
        <source>Note: %n older chunk file(s) of %1 numbered above %2 remain in %3; they are not in the new list.</source>
        <translation>
            <numerusform>Observação: %n arquivo de parte mais antigo de %1 numerado acima de %2 continua em %3; ele não está na nova lista.</numerusform>
            <numerusform>Observação: %n arquivos de parte mais antigos de %1 numerados acima de %2 continuam em %3; eles não estão na nova lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n chunk(s) of the earlier split numbered above %1.</source>
        <translation>
            <numerusform>%n parte da divisão anterior numerada acima de %1 removida.</numerusform>
            <numerusform>%n partes da divisão anterior numeradas acima de %1 removidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splitting &apos;%1&apos; (%2) into ~%n chunk(s) of %3 each.</source>
        <translation>
            <numerusform>Dividindo “%1” (%2) em ~%n parte de %3.</numerusform>
            <numerusform>Dividindo “%1” (%2) em ~%n partes de %3 cada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Parado. %n parte gravada em %1.</numerusform>
            <numerusform>Parado. %n partes gravadas em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %n chunk(s) written to %1.</source>
        <translation>
            <numerusform>Concluído. %n parte gravada em %1.</numerusform>
            <numerusform>Concluído. %n partes gravadas em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Split complete: %n chunk(s) in %1</source>
        <translation>
            <numerusform>Divisão concluída: %n parte em %1</numerusform>
            <numerusform>Divisão concluída: %n partes em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>A split of standard input needs a chunk size; a count cannot be had before its end.</source>
        <translation>Uma divisão da entrada padrão precisa de um tamanho de parte; um número não pode ser conhecido antes do fim.</translation>
    </message>
    <message>
        <source>Splitting %1 into chunks of %2 each.</source>
        <translation>Dividindo %1 em partes de %2 cada.</translation>
    </message>
    <message numerus="yes">
        <source>Resuming: %n chunk(s) of an unfinished split are checked against the source and kept where they match.</source>
        <translation>
            <numerusform>Retomando: %n parte de uma divisão inacabada é comparada com a origem e mantida onde corresponde.</numerusform>
            <numerusform>Retomando: %n partes de uma divisão inacabada são comparadas com a origem e mantidas onde correspondem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept %1  (%2)  md5=%3</source>
        <translation>Mantida %1  (%2)  md5=%3</translation>
    </message>
    <message>
        <source>Created %1  (%2)  md5=%3; the chunk there did not match the source.</source>
        <translation>Criada %1  (%2)  md5=%3; a parte que havia não correspondia à origem.</translation>
    </message>
    <message>
        <source>%1 changed after it was written.</source>
        <translation>%1 mudou depois de ser gravado.</translation>
    </message>
    <message>
        <source>%1 is written; the recovery data is not.</source>
        <translation>%1 foi gravado; os dados de recuperação, não.</translation>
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
        <translation>gravado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALHOU</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>AUSENTE</translation>
    </message>
    <message>
        <source>NOT LISTED</source>
        <translation>NÃO LISTADO</translation>
    </message>
    <message>
        <source>REPAIRED</source>
        <translation>REPARADO</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>não verificado</translation>
    </message>
    <message>
        <source>(listed %1=%2, read %1=%3)</source>
        <translation>(%1 na lista=%2, %1 lido=%3)</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>There are no recovery files to rebuild the missing or damaged chunks.</source>
        <translation>Não há arquivos de recuperação para reconstruir as partes faltantes ou danificadas.</translation>
    </message>
    <message>
        <source>The recovery data could not be checked: %1</source>
        <translation>Não foi possível conferir os dados de recuperação: %1</translation>
    </message>
    <message>
        <source>There is no checksum list beside the parts to verify them against.</source>
        <translation>Não há nenhuma lista de somas de verificação ao lado das partes com que verificá-las.</translation>
    </message>
    <message>
        <source>The recovery files name no chunks of %1.</source>
        <translation>Os arquivos de recuperação não nomeiam nenhuma parte de %1.</translation>
    </message>
    <message>
        <source>The checksum list %1 names no chunks of %2.</source>
        <translation>A lista de somas de verificação %1 não nomeia nenhuma parte de %2.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against the recovery files.</source>
        <translation>Verificando as partes de %1 com os arquivos de recuperação.</translation>
    </message>
    <message>
        <source>Verifying the chunks of %1 against %2.</source>
        <translation>Verificando as partes de %1 com %2.</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Verify aborted by user.</source>
        <translation>Verificação cancelada pelo usuário.</translation>
    </message>
    <message>
        <source>Stopped. %1.</source>
        <translation>Parado. %1.</translation>
    </message>
    <message>
        <source>Verify found problems: %1.</source>
        <translation>A verificação encontrou problemas: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in the recovery files.</source>
        <translation>
            <numerusform>Verificação concluída: %1 de %n parte listada nos arquivos de recuperação.</numerusform>
            <numerusform>Verificação concluída: %1 de %n partes listadas nos arquivos de recuperação.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Verify complete: %1 of %n listed chunk(s) in %2.</source>
        <translation>
            <numerusform>Verificação concluída: %1 de %n parte listada em %2.</numerusform>
            <numerusform>Verificação concluída: %1 de %n partes listadas em %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match the recovery files.</source>
        <translation>
            <numerusform>Concluído. A %n parte corresponde aos arquivos de recuperação.</numerusform>
            <numerusform>Concluído. Todas as %n partes correspondem aos arquivos de recuperação.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. All %n chunk(s) match %1.</source>
        <translation>
            <numerusform>Concluído. A %n parte corresponde a %1.</numerusform>
            <numerusform>Concluído. Todas as %n partes correspondem a %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
