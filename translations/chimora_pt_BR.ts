<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>chimora::about_frm</name>
    <message>
        <source>About Chimora</source>
        <translation>Sobre o Chimora</translation>
    </message>
    <message>
        <source>Programmed by:</source>
        <translation>Programado por:</translation>
    </message>
    <message>
        <source>The Chimora team</source>
        <translation>Equipe Chimora</translation>
    </message>
    <message>
        <source>Mail ur Feedbacks to:</source>
        <translation>Envie sua opinião para:</translation>
    </message>
    <message>
        <source>Chimora picture</source>
        <translation>Imagem do Chimora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>chimora::add_alert_frm</name>
    <message>
        <source>Add Alert...</source>
        <translation>Adicionar lembrete...</translation>
    </message>
    <message>
        <source>Alert About:</source>
        <translation>Lembrar de:</translation>
    </message>
    <message>
        <source>Alert About</source>
        <translation>Lembrar de</translation>
    </message>
    <message>
        <source>Alert date</source>
        <translation>Data do lembrete</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Time (HH:MM:SS):</source>
        <translation>Hora (HH:MM:SS):</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM (manhã/tarde)</translation>
    </message>
    <message>
        <source>Play music</source>
        <translation>Tocar música</translation>
    </message>
    <message>
        <source>Play music...</source>
        <translation>Música...</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Select The Music File to Play</source>
        <translation>Selecione o arquivo de música a tocar</translation>
    </message>
    <message>
        <source>This Music File Cannot Be Used: Its Name Holds A Line Break! ! !</source>
        <translation>Este arquivo de música não pode ser usado: o nome dele contém uma quebra de linha! ! !</translation>
    </message>
    <message>
        <source>Music file %1</source>
        <translation>Arquivo de música %1</translation>
    </message>
    <message>
        <source>Please Check The Time! ! !</source>
        <translation>Verifique o horário! ! !</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>De segunda a sexta</translation>
    </message>
    <message>
        <source>The alert came due while it was being edited. Its reminder was shown, and the changes apply from its next time on.</source>
        <translation>O lembrete venceu enquanto era editado. Ele foi mostrado, e as alterações valem a partir da próxima vez.</translation>
    </message>
    <message>
        <source>The alert being edited is no longer in the list (it came due, was deleted or was changed elsewhere). The edited alert is added as a new one.</source>
        <translation>O lembrete em edição não está mais na lista (venceu, foi excluído ou alterado em outro lugar). O lembrete editado é adicionado como um novo.</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Editar lembrete...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Ele foi alterado no disco e será lido de novo antes.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file_keeper</name>
    <message>
        <source>The alerts could not be saved to %1: %2</source>
        <translation>Não foi possível salvar os lembretes em %1: %2</translation>
    </message>
    <message>
        <source>The alert file %1 could not be read: %2

It is left as it is. Alerts added meanwhile are saved to it once it can be read again.</source>
        <translation>Não foi possível ler o arquivo de lembretes %1: %2

Ele fica como está. Os lembretes adicionados nesse meio-tempo serão salvos nele assim que ele puder ser lido de novo.</translation>
    </message>
    <message>
        <source>Part of the alert file %1 could not be read as it was. The file as it was is kept whole in %2.</source>
        <translation>Parte do arquivo de lembretes %1 não pôde ser lida como estava. O arquivo como estava foi guardado inteiro em %2.</translation>
    </message>
    <message>
        <source>The alert file of an earlier Chimora, %1, could not be read: %3

It is left as it is. Chimora keeps your alerts in %2.</source>
        <translation>Não foi possível ler o arquivo de lembretes de um Chimora anterior, %1: %3

Ele fica como está. O Chimora guarda seus lembretes em %2.</translation>
    </message>
    <message>
        <source>The alerts of %1 could not be saved to %2: %3

%1 is left as it is and is read in again at the next start.</source>
        <translation>Não foi possível salvar os lembretes de %1 em %2: %3

%1 fica como está e será importado de novo na próxima inicialização.</translation>
    </message>
    <message>
        <source>Some repeat rules in %1 could not be read. The file as it was is kept whole in %2; alerts whose rule was not read fire once.</source>
        <translation>Algumas regras de repetição em %1 não puderam ser lidas. O arquivo como estava foi guardado inteiro em %2; os lembretes cuja regra não foi lida disparam uma só vez.</translation>
    </message>
    <message>
        <source>The repeat rules in %1 could not be read: %2

It is left as it is. Until it can be read, alerts fire once.</source>
        <translation>Não foi possível ler as regras de repetição em %1: %2

Ele fica como está. Até que possa ser lido, os lembretes disparam uma só vez.</translation>
    </message>
    <message>
        <source>The alerts of %1 have been read in. From now on Chimora keeps your alerts in
%2

%1 is left as it was and is no longer read.</source>
        <translation>Os lembretes de %1 foram importados. De agora em diante, o Chimora guarda seus lembretes em
%2

%1 fica como estava e não é mais lido.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_list_view</name>
    <message>
        <source>Pending alerts</source>
        <translation>Lembretes pendentes</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Editar lembrete...</translation>
    </message>
</context>
<context>
    <name>chimora::alert_moment</name>
    <message>
        <source>%1 at %2</source>
        <comment>date, time of day</comment>
        <translation>%1 às %2</translation>
    </message>
</context>
<context>
    <name>chimora::alert_table</name>
    <message>
        <source>Alert about: %1 On: %2 At:%3</source>
        <translation>Lembrar de: %1 Em: %2 Às:%3</translation>
    </message>
    <message>
        <source>No More Alerts Can Be Added! ! !</source>
        <translation>Não é possível adicionar mais lembretes! ! !</translation>
    </message>
</context>
<context>
    <name>chimora::dbus_reminder_notices</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>chimora::main</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Delete Alert</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Add Alert</source>
        <translation>Adicionar lembrete</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Minimize to Systray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Melquist&apos;s Chimora...</source>
        <translation>Chimora de Melquist...</translation>
    </message>
    <message>
        <source>Chimora could not register itself to start when you log on: %1</source>
        <translation>O Chimora não conseguiu se registrar para iniciar ao fazer login: %1</translation>
    </message>
</context>
<context>
    <name>chimora::private_file</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>No copy of it could be kept: %1</source>
        <translation>Não foi possível guardar uma cópia dele: %1</translation>
    </message>
    <message>
        <source>No copy of it could be kept: too many copies.</source>
        <translation>Não foi possível guardar uma cópia dele: cópias demais.</translation>
    </message>
</context>
<context>
    <name>chimora::regular_file</name>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Ele tem mais de %1 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device).</source>
        <translation>Não é um arquivo comum (é um pipe, um socket ou um dispositivo).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>chimora::remainder_frm</name>
    <message>
        <source>Chimora reminder</source>
        <translation>Lembrete do Chimora</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Texto do lembrete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes the reminder and stops its music</source>
        <translation>Fecha o lembrete e para a música</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Adiar</translation>
    </message>
    <message>
        <source>Closes the reminder and brings it back after the chosen length</source>
        <translation>Fecha o lembrete e o traz de volta após o tempo escolhido</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Tempo de adiamento</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Previsto para %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more waiting</source>
        <translation>
            <numerusform>mais %n na fila</numerusform>
            <numerusform>mais %n na fila</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chimora::repeat_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Ele foi alterado no disco e será lido de novo antes.</translation>
    </message>
</context>
<context>
    <name>chimora::startup</name>
    <message>
        <source>Chimora is already running for %1, but it does not answer, so it cannot be brought to the screen.</source>
        <translation>O Chimora já está em execução para %1, mas não responde, então não pode ser trazido para a tela.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Adds an alert at WHEN: a time of day (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), today if still ahead, else tomorrow; or a date and a time (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</source>
        <translation>Adiciona um lembrete em QUANDO: um horário (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), hoje se ainda não passou, senão amanhã; ou uma data e um horário (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>QUANDO</translation>
    </message>
    <message>
        <source>Adds an alert DURATION from now: 90s, 10m, 1h30m, 2d.</source>
        <translation>Adiciona um lembrete daqui a DURAÇÃO: 90s, 10m, 1h30m, 2d.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURAÇÃO</translation>
    </message>
    <message>
        <source>With --at or --in: the music file the reminder plays.</source>
        <translation>Com --at ou --in: o arquivo de música que o lembrete toca.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Prints the pending alerts, one a line, in the order of the list.</source>
        <translation>Mostra os lembretes pendentes, um por linha, na ordem da lista.</translation>
    </message>
    <message>
        <source>Brings the list of alerts to the screen.</source>
        <translation>Traz a lista de lembretes para a tela.</translation>
    </message>
    <message>
        <source>Opens the Add Alert window.</source>
        <translation>Abre a janela &quot;Adicionar lembrete&quot;.</translation>
    </message>
    <message>
        <source>Ends the running Chimora, its alerts saved.</source>
        <translation>Encerra o Chimora em execução, com os lembretes salvos.</translation>
    </message>
    <message>
        <source>Prints this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Prints Chimora&apos;s version.</source>
        <translation>Mostra a versão do Chimora.</translation>
    </message>
    <message>
        <source>Chimora keeps one-shot alerts and shows each at its moment. Without options it starts in the system tray.</source>
        <translation>O Chimora guarda lembretes únicos e mostra cada um no seu momento. Sem opções, ele inicia na bandeja do sistema.</translation>
    </message>
    <message>
        <source>With --at or --in: the alert&apos;s text; its words are joined by one blank.</source>
        <translation>Com --at ou --in: o texto do lembrete; as palavras são unidas por um espaço.</translation>
    </message>
    <message>
        <source>[TEXT...]</source>
        <translation>[TEXTO...]</translation>
    </message>
    <message>
        <source>one command at a time: --at, --in, --list, --show, --new-alert or --quit</source>
        <translation>um comando por vez: --at, --in, --list, --show, --new-alert ou --quit</translation>
    </message>
    <message>
        <source>%1 takes no text: %2</source>
        <translation>%1 não aceita texto: %2</translation>
    </message>
    <message>
        <source>unknown argument %1; an alert&apos;s text follows --at WHEN or --in DURATION</source>
        <translation>argumento desconhecido %1; o texto de um lembrete vem depois de --at QUANDO ou --in DURAÇÃO</translation>
    </message>
    <message>
        <source>%1: further ahead than the year 9999</source>
        <translation>%1: além do ano 9999</translation>
    </message>
    <message>
        <source>no text for the alert after %1</source>
        <translation>nenhum texto para o lembrete depois de %1</translation>
    </message>
    <message>
        <source>the alert&apos;s text holds a line break, which the alert file cannot keep</source>
        <translation>o texto do lembrete contém uma quebra de linha, que o arquivo de lembretes não pode guardar</translation>
    </message>
    <message>
        <source>With --at or --in: how the alert comes back after it has fired: never, daily, weekdays, weekly, monthly or yearly.</source>
        <translation>Com --at ou --in: como o lembrete volta depois de disparar: never, daily, weekdays, weekly, monthly ou yearly.</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>REGRA</translation>
    </message>
    <message>
        <source>%1 goes with --at or --in</source>
        <translation>%1 vai com --at ou --in</translation>
    </message>
    <message>
        <source>--repeat %1: not a rule (never, daily, weekdays, weekly, monthly, yearly)</source>
        <translation>--repeat %1: não é uma regra (never, daily, weekdays, weekly, monthly, yearly)</translation>
    </message>
</context>
<context>
    <name>command_runner</name>
    <message>
        <source>the alert&apos;s text is too long</source>
        <translation>o texto do lembrete é longo demais</translation>
    </message>
    <message>
        <source>Chimora could not be started.</source>
        <translation>Não foi possível iniciar o Chimora.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Chimora is not running.</source>
        <translation>O Chimora não está em execução.</translation>
    </message>
    <message>
        <source>Chimora has saved its alerts but has not ended yet.</source>
        <translation>O Chimora salvou os lembretes, mas ainda não foi encerrado.</translation>
    </message>
    <message>
        <source>the running Chimora gave an answer this one does not understand; it may be another version.</source>
        <translation>o Chimora em execução deu uma resposta que este não entende; pode ser outra versão.</translation>
    </message>
</context>
<context>
    <name>duration_text</name>
    <message>
        <source>not a duration (90s, 10m, 1h30m, 2d)</source>
        <translation>não é uma duração (90s, 10m, 1h30m, 2d)</translation>
    </message>
    <message>
        <source>a duration of nothing</source>
        <translation>uma duração de nada</translation>
    </message>
</context>
<context>
    <name>music_file</name>
    <message>
        <source>no file named</source>
        <translation>nenhum arquivo indicado</translation>
    </message>
    <message>
        <source>its name holds a line break, which the alert file cannot keep</source>
        <translation>o nome dele contém uma quebra de linha, que o arquivo de lembretes não pode guardar</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>não é um caminho absoluto</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>a folder, not a music file</source>
        <translation>uma pasta, não um arquivo de música</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
</context>
<context>
    <name>repeat_texts</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source> (every day)</source>
        <translation> (diário)</translation>
    </message>
    <message>
        <source> (every weekday)</source>
        <translation> (dias úteis)</translation>
    </message>
    <message>
        <source> (every week)</source>
        <translation> (semanal)</translation>
    </message>
    <message>
        <source> (every month)</source>
        <translation> (mensal)</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (anual)</translation>
    </message>
</context>
<context>
    <name>when_text</name>
    <message>
        <source>an hour alone needs am or pm (9pm) or minutes (9:00)</source>
        <translation>uma hora sozinha precisa de am ou pm (9pm) ou de minutos (9:00)</translation>
    </message>
    <message>
        <source>there is no such time of day</source>
        <translation>esse horário não existe</translation>
    </message>
    <message>
        <source>there is no such date</source>
        <translation>essa data não existe</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <translation>esse momento já passou</translation>
    </message>
    <message>
        <source>a date needs a time of day (2026-12-24 18:30)</source>
        <translation>uma data precisa de um horário (2026-12-24 18:30)</translation>
    </message>
    <message>
        <source>not a time of day (9:00, 18:30:15, 9:00 PM, 9pm) or a date and a time (2026-12-24 18:30)</source>
        <translation>não é um horário (9:00, 18:30:15, 9:00 PM, 9pm) nem uma data com horário (2026-12-24 18:30)</translation>
    </message>
</context>
</TS>
