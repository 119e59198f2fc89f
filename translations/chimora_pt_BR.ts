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
</TS>
