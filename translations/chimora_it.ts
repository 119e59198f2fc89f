<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>chimora::about_frm</name>
    <message>
        <source>About Chimora</source>
        <translation>Informazioni su Chimora</translation>
    </message>
    <message>
        <source>Programmed by:</source>
        <translation>Programmato da:</translation>
    </message>
    <message>
        <source>The Chimora team</source>
        <translation>Il team di Chimora</translation>
    </message>
    <message>
        <source>Mail ur Feedbacks to:</source>
        <translation>Commenti e suggerimenti a:</translation>
    </message>
    <message>
        <source>Chimora picture</source>
        <translation>Immagine di Chimora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>chimora::add_alert_frm</name>
    <message>
        <source>Add Alert...</source>
        <translation>Aggiungi promemoria...</translation>
    </message>
    <message>
        <source>Alert About:</source>
        <translation>Promemoria per:</translation>
    </message>
    <message>
        <source>Alert About</source>
        <translation>Promemoria per</translation>
    </message>
    <message>
        <source>Alert date</source>
        <translation>Data del promemoria</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Time (HH:MM:SS):</source>
        <translation>Ora (HH:MM:SS):</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM (mattina/pomeriggio)</translation>
    </message>
    <message>
        <source>Play music</source>
        <translation>Riproduci musica</translation>
    </message>
    <message>
        <source>Play music...</source>
        <translation>Musica...</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Select The Music File to Play</source>
        <translation>Scegli il file musicale da riprodurre</translation>
    </message>
    <message>
        <source>This Music File Cannot Be Used: Its Name Holds A Line Break! ! !</source>
        <translation>Questo file musicale non può essere usato: il suo nome contiene un a capo! ! !</translation>
    </message>
    <message>
        <source>Music file %1</source>
        <translation>File musicale %1</translation>
    </message>
    <message>
        <source>Please Check The Time! ! !</source>
        <translation>Controlla l&apos;ora! ! !</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Dal lunedì al venerdì</translation>
    </message>
    <message>
        <source>The alert came due while it was being edited. Its reminder was shown, and the changes apply from its next time on.</source>
        <translation>Il promemoria è scaduto mentre veniva modificato. È stato mostrato, e le modifiche valgono dalla sua prossima volta.</translation>
    </message>
    <message>
        <source>The alert being edited is no longer in the list (it came due, was deleted or was changed elsewhere). The edited alert is added as a new one.</source>
        <translation>Il promemoria in modifica non è più nell&apos;elenco (è scaduto, è stato eliminato o modificato altrove). Il promemoria modificato viene aggiunto come nuovo.</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Modifica promemoria...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>È stato modificato sul disco e viene prima riletto.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file_keeper</name>
    <message>
        <source>The alerts could not be saved to %1: %2</source>
        <translation>Impossibile salvare i promemoria in %1: %2</translation>
    </message>
    <message>
        <source>The alert file %1 could not be read: %2

It is left as it is. Alerts added meanwhile are saved to it once it can be read again.</source>
        <translation>Impossibile leggere il file dei promemoria %1: %2

Viene lasciato così com&apos;è. I promemoria aggiunti nel frattempo vi saranno salvati non appena sarà di nuovo leggibile.</translation>
    </message>
    <message>
        <source>Part of the alert file %1 could not be read as it was. The file as it was is kept whole in %2.</source>
        <translation>Una parte del file dei promemoria %1 non è stata letta così com&apos;era. Il file com&apos;era è conservato per intero in %2.</translation>
    </message>
    <message>
        <source>The alert file of an earlier Chimora, %1, could not be read: %3

It is left as it is. Chimora keeps your alerts in %2.</source>
        <translation>Impossibile leggere il file dei promemoria di un Chimora precedente, %1: %3

Viene lasciato così com&apos;è. Chimora conserva i tuoi promemoria in %2.</translation>
    </message>
    <message>
        <source>The alerts of %1 could not be saved to %2: %3

%1 is left as it is and is read in again at the next start.</source>
        <translation>Impossibile salvare i promemoria di %1 in %2: %3

%1 resta com&apos;è e verrà importato di nuovo al prossimo avvio.</translation>
    </message>
    <message>
        <source>Some repeat rules in %1 could not be read. The file as it was is kept whole in %2; alerts whose rule was not read fire once.</source>
        <translation>Alcune regole di ripetizione in %1 non sono state lette. Il file com&apos;era è conservato per intero in %2; i promemoria la cui regola non è stata letta suonano una sola volta.</translation>
    </message>
    <message>
        <source>The repeat rules in %1 could not be read: %2

It is left as it is. Until it can be read, alerts fire once.</source>
        <translation>Impossibile leggere le regole di ripetizione in %1: %2

Viene lasciato così com&apos;è. Finché non sarà leggibile, i promemoria suonano una sola volta.</translation>
    </message>
    <message>
        <source>The alerts of %1 have been read in. From now on Chimora keeps your alerts in
%2

%1 is left as it was and is no longer read.</source>
        <translation>I promemoria di %1 sono stati importati. D&apos;ora in poi Chimora conserva i tuoi promemoria in
%2

%1 resta com&apos;era e non viene più letto.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_list_view</name>
    <message>
        <source>Pending alerts</source>
        <translation>Promemoria in sospeso</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Modifica promemoria...</translation>
    </message>
</context>
<context>
    <name>chimora::alert_moment</name>
    <message>
        <source>%1 at %2</source>
        <comment>date, time of day</comment>
        <translation>%1 alle %2</translation>
    </message>
</context>
<context>
    <name>chimora::alert_table</name>
    <message>
        <source>Alert about: %1 On: %2 At:%3</source>
        <translation>Promemoria per: %1 Il: %2 Alle:%3</translation>
    </message>
    <message>
        <source>No More Alerts Can Be Added! ! !</source>
        <translation>Non è possibile aggiungere altri promemoria! ! !</translation>
    </message>
</context>
<context>
    <name>chimora::dbus_reminder_notices</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>chimora::main</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Delete Alert</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Add Alert</source>
        <translation>Aggiungi promemoria</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Minimize to Systray</source>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Melquist&apos;s Chimora...</source>
        <translation>Chimora di Melquist...</translation>
    </message>
    <message>
        <source>Chimora could not register itself to start when you log on: %1</source>
        <translation>Chimora non è riuscito a registrarsi per l&apos;avvio all&apos;accesso: %1</translation>
    </message>
</context>
<context>
    <name>chimora::private_file</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>No copy of it could be kept: %1</source>
        <translation>Non è stato possibile conservarne una copia: %1</translation>
    </message>
    <message>
        <source>No copy of it could be kept: too many copies.</source>
        <translation>Non è stato possibile conservarne una copia: troppe copie.</translation>
    </message>
</context>
<context>
    <name>chimora::regular_file</name>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>È più grande di %1 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device).</source>
        <translation>Non è un file normale (è una pipe, un socket o un dispositivo).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
</context>
<context>
    <name>chimora::remainder_frm</name>
    <message>
        <source>Chimora reminder</source>
        <translation>Promemoria di Chimora</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Testo del promemoria</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the reminder and stops its music</source>
        <translation>Chiude il promemoria e ne interrompe la musica</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posponi</translation>
    </message>
    <message>
        <source>Closes the reminder and brings it back after the chosen length</source>
        <translation>Chiude il promemoria e lo ripropone dopo il tempo scelto</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Durata del rinvio</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Scadenza: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n altro in attesa</numerusform>
            <numerusform>altri %n in attesa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chimora::repeat_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>È stato modificato sul disco e viene prima riletto.</translation>
    </message>
</context>
<context>
    <name>chimora::startup</name>
    <message>
        <source>Chimora is already running for %1, but it does not answer, so it cannot be brought to the screen.</source>
        <translation>Chimora è già in esecuzione per %1, ma non risponde, quindi non può essere portato sullo schermo.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Adds an alert at WHEN: a time of day (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), today if still ahead, else tomorrow; or a date and a time (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</source>
        <translation>Aggiunge un promemoria a QUANDO: un&apos;ora del giorno (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), oggi se ancora da venire, altrimenti domani; oppure una data e un&apos;ora (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>QUANDO</translation>
    </message>
    <message>
        <source>Adds an alert DURATION from now: 90s, 10m, 1h30m, 2d.</source>
        <translation>Aggiunge un promemoria tra DURATA da adesso: 90s, 10m, 1h30m, 2d.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURATA</translation>
    </message>
    <message>
        <source>With --at or --in: the music file the reminder plays.</source>
        <translation>Con --at o --in: il file musicale che il promemoria riproduce.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Prints the pending alerts, one a line, in the order of the list.</source>
        <translation>Stampa i promemoria in sospeso, uno per riga, nell&apos;ordine dell&apos;elenco.</translation>
    </message>
    <message>
        <source>Brings the list of alerts to the screen.</source>
        <translation>Porta sullo schermo l&apos;elenco dei promemoria.</translation>
    </message>
    <message>
        <source>Opens the Add Alert window.</source>
        <translation>Apre la finestra «Aggiungi promemoria».</translation>
    </message>
    <message>
        <source>Ends the running Chimora, its alerts saved.</source>
        <translation>Chiude il Chimora in esecuzione, con i promemoria salvati.</translation>
    </message>
    <message>
        <source>Prints this help.</source>
        <translation>Stampa questo aiuto.</translation>
    </message>
    <message>
        <source>Prints Chimora&apos;s version.</source>
        <translation>Stampa la versione di Chimora.</translation>
    </message>
    <message>
        <source>Chimora keeps one-shot alerts and shows each at its moment. Without options it starts in the system tray.</source>
        <translation>Chimora conserva promemoria singoli e mostra ciascuno al suo momento. Senza opzioni si avvia nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>With --at or --in: the alert&apos;s text; its words are joined by one blank.</source>
        <translation>Con --at o --in: il testo del promemoria; le sue parole sono unite da uno spazio.</translation>
    </message>
    <message>
        <source>[TEXT...]</source>
        <translation>[TESTO...]</translation>
    </message>
    <message>
        <source>one command at a time: --at, --in, --list, --show, --new-alert or --quit</source>
        <translation>un solo comando alla volta: --at, --in, --list, --show, --new-alert o --quit</translation>
    </message>
    <message>
        <source>%1 takes no text: %2</source>
        <translation>%1 non accetta testo: %2</translation>
    </message>
    <message>
        <source>unknown argument %1; an alert&apos;s text follows --at WHEN or --in DURATION</source>
        <translation>argomento sconosciuto %1; il testo di un promemoria segue --at QUANDO o --in DURATA</translation>
    </message>
    <message>
        <source>%1: further ahead than the year 9999</source>
        <translation>%1: oltre l&apos;anno 9999</translation>
    </message>
    <message>
        <source>no text for the alert after %1</source>
        <translation>nessun testo per il promemoria dopo %1</translation>
    </message>
    <message>
        <source>the alert&apos;s text holds a line break, which the alert file cannot keep</source>
        <translation>il testo del promemoria contiene un a capo, che il file dei promemoria non può conservare</translation>
    </message>
    <message>
        <source>With --at or --in: how the alert comes back after it has fired: never, daily, weekdays, weekly, monthly or yearly.</source>
        <translation>Con --at o --in: come torna il promemoria dopo essere scattato: never, daily, weekdays, weekly, monthly o yearly.</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>REGOLA</translation>
    </message>
    <message>
        <source>%1 goes with --at or --in</source>
        <translation>%1 va con --at o --in</translation>
    </message>
    <message>
        <source>--repeat %1: not a rule (never, daily, weekdays, weekly, monthly, yearly)</source>
        <translation>--repeat %1: non è una regola (never, daily, weekdays, weekly, monthly, yearly)</translation>
    </message>
</context>
<context>
    <name>command_runner</name>
    <message>
        <source>the alert&apos;s text is too long</source>
        <translation>il testo del promemoria è troppo lungo</translation>
    </message>
    <message>
        <source>Chimora could not be started.</source>
        <translation>Impossibile avviare Chimora.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Chimora is not running.</source>
        <translation>Chimora non è in esecuzione.</translation>
    </message>
    <message>
        <source>Chimora has saved its alerts but has not ended yet.</source>
        <translation>Chimora ha salvato i promemoria ma non si è ancora chiuso.</translation>
    </message>
    <message>
        <source>the running Chimora gave an answer this one does not understand; it may be another version.</source>
        <translation>il Chimora in esecuzione ha dato una risposta che questo non capisce; potrebbe essere un&apos;altra versione.</translation>
    </message>
</context>
<context>
    <name>duration_text</name>
    <message>
        <source>not a duration (90s, 10m, 1h30m, 2d)</source>
        <translation>non è una durata (90s, 10m, 1h30m, 2d)</translation>
    </message>
    <message>
        <source>a duration of nothing</source>
        <translation>una durata nulla</translation>
    </message>
</context>
<context>
    <name>music_file</name>
    <message>
        <source>no file named</source>
        <translation>nessun file indicato</translation>
    </message>
    <message>
        <source>its name holds a line break, which the alert file cannot keep</source>
        <translation>il suo nome contiene un a capo, che il file dei promemoria non può conservare</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>non è un percorso assoluto</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>a folder, not a music file</source>
        <translation>una cartella, non un file musicale</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>impossibile da leggere</translation>
    </message>
</context>
<context>
    <name>repeat_texts</name>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Giorni feriali</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source> (every day)</source>
        <translation> (ogni giorno)</translation>
    </message>
    <message>
        <source> (every weekday)</source>
        <translation> (giorni feriali)</translation>
    </message>
    <message>
        <source> (every week)</source>
        <translation> (ogni settimana)</translation>
    </message>
    <message>
        <source> (every month)</source>
        <translation> (ogni mese)</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (ogni anno)</translation>
    </message>
</context>
<context>
    <name>when_text</name>
    <message>
        <source>an hour alone needs am or pm (9pm) or minutes (9:00)</source>
        <translation>un&apos;ora da sola richiede am o pm (9pm) o i minuti (9:00)</translation>
    </message>
    <message>
        <source>there is no such time of day</source>
        <translation>quest&apos;ora del giorno non esiste</translation>
    </message>
    <message>
        <source>there is no such date</source>
        <translation>questa data non esiste</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <translation>quel momento è passato</translation>
    </message>
    <message>
        <source>a date needs a time of day (2026-12-24 18:30)</source>
        <translation>una data richiede un&apos;ora del giorno (2026-12-24 18:30)</translation>
    </message>
    <message>
        <source>not a time of day (9:00, 18:30:15, 9:00 PM, 9pm) or a date and a time (2026-12-24 18:30)</source>
        <translation>non è un&apos;ora del giorno (9:00, 18:30:15, 9:00 PM, 9pm) né una data con un&apos;ora (2026-12-24 18:30)</translation>
    </message>
</context>
</TS>
