<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>chimora::about_frm</name>
    <message>
        <source>About Chimora</source>
        <translation>Over Chimora</translation>
    </message>
    <message>
        <source>Programmed by:</source>
        <translation>Geprogrammeerd door:</translation>
    </message>
    <message>
        <source>The Chimora team</source>
        <translation>Het Chimora-team</translation>
    </message>
    <message>
        <source>Mail ur Feedbacks to:</source>
        <translation>Feedback naar:</translation>
    </message>
    <message>
        <source>Chimora picture</source>
        <translation>Chimora-afbeelding</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>chimora::add_alert_frm</name>
    <message>
        <source>Add Alert...</source>
        <translation>Herinnering toevoegen...</translation>
    </message>
    <message>
        <source>Alert About:</source>
        <translation>Herinnering aan:</translation>
    </message>
    <message>
        <source>Alert About</source>
        <translation>Herinnering aan</translation>
    </message>
    <message>
        <source>Alert date</source>
        <translation>Datum van de herinnering</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Time (HH:MM:SS):</source>
        <translation>Tijd (UU:MM:SS):</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM (ochtend/middag)</translation>
    </message>
    <message>
        <source>Play music</source>
        <translation>Muziek afspelen</translation>
    </message>
    <message>
        <source>Play music...</source>
        <translation>Muziek...</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Select The Music File to Play</source>
        <translation>Kies het muziekbestand om af te spelen</translation>
    </message>
    <message>
        <source>This Music File Cannot Be Used: Its Name Holds A Line Break! ! !</source>
        <translation>Dit muziekbestand kan niet worden gebruikt: de naam bevat een regeleinde! ! !</translation>
    </message>
    <message>
        <source>Music file %1</source>
        <translation>Muziekbestand %1</translation>
    </message>
    <message>
        <source>Please Check The Time! ! !</source>
        <translation>Controleer de tijd! ! !</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Maandag tot en met vrijdag</translation>
    </message>
    <message>
        <source>The alert came due while it was being edited. Its reminder was shown, and the changes apply from its next time on.</source>
        <translation>De herinnering werd actief terwijl ze werd bewerkt. Ze is getoond, en de wijzigingen gelden vanaf de volgende keer.</translation>
    </message>
    <message>
        <source>The alert being edited is no longer in the list (it came due, was deleted or was changed elsewhere). The edited alert is added as a new one.</source>
        <translation>De herinnering die werd bewerkt, staat niet meer in de lijst (ze werd actief, verwijderd of elders gewijzigd). De bewerkte herinnering wordt als nieuwe toegevoegd.</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Herinnering bewerken...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Het is op de schijf gewijzigd en wordt eerst opnieuw gelezen.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file_keeper</name>
    <message>
        <source>The alerts could not be saved to %1: %2</source>
        <translation>De herinneringen konden niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>The alert file %1 could not be read: %2

It is left as it is. Alerts added meanwhile are saved to it once it can be read again.</source>
        <translation>Het herinneringsbestand %1 kon niet worden gelezen: %2

Het blijft zoals het is. Herinneringen die intussen worden toegevoegd, worden erin opgeslagen zodra het weer kan worden gelezen.</translation>
    </message>
    <message>
        <source>Part of the alert file %1 could not be read as it was. The file as it was is kept whole in %2.</source>
        <translation>Een deel van het herinneringsbestand %1 kon niet worden gelezen zoals het was. Het bestand zoals het was, is in zijn geheel bewaard in %2.</translation>
    </message>
    <message>
        <source>The alert file of an earlier Chimora, %1, could not be read: %3

It is left as it is. Chimora keeps your alerts in %2.</source>
        <translation>Het herinneringsbestand van een eerdere Chimora, %1, kon niet worden gelezen: %3

Het blijft zoals het is. Chimora bewaart uw herinneringen in %2.</translation>
    </message>
    <message>
        <source>The alerts of %1 could not be saved to %2: %3

%1 is left as it is and is read in again at the next start.</source>
        <translation>De herinneringen uit %1 konden niet worden opgeslagen in %2: %3

%1 blijft zoals het is en wordt bij de volgende start opnieuw ingelezen.</translation>
    </message>
    <message>
        <source>Some repeat rules in %1 could not be read. The file as it was is kept whole in %2; alerts whose rule was not read fire once.</source>
        <translation>Sommige herhaalregels in %1 konden niet worden gelezen. Het bestand zoals het was, is in zijn geheel bewaard in %2; herinneringen waarvan de regel niet is gelezen, gaan één keer af.</translation>
    </message>
    <message>
        <source>The repeat rules in %1 could not be read: %2

It is left as it is. Until it can be read, alerts fire once.</source>
        <translation>De herhaalregels in %1 konden niet worden gelezen: %2

Het bestand blijft zoals het is. Tot het kan worden gelezen, gaan herinneringen één keer af.</translation>
    </message>
    <message>
        <source>The alerts of %1 have been read in. From now on Chimora keeps your alerts in
%2

%1 is left as it was and is no longer read.</source>
        <translation>De herinneringen uit %1 zijn ingelezen. Voortaan bewaart Chimora uw herinneringen in
%2

%1 blijft zoals het was en wordt niet meer gelezen.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_list_view</name>
    <message>
        <source>Pending alerts</source>
        <translation>Openstaande herinneringen</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Herinnering bewerken...</translation>
    </message>
</context>
<context>
    <name>chimora::alert_moment</name>
    <message>
        <source>%1 at %2</source>
        <comment>date, time of day</comment>
        <translation>%1 om %2</translation>
    </message>
</context>
<context>
    <name>chimora::alert_table</name>
    <message>
        <source>Alert about: %1 On: %2 At:%3</source>
        <translation>Herinnering aan: %1 Op: %2 Om:%3</translation>
    </message>
    <message>
        <source>No More Alerts Can Be Added! ! !</source>
        <translation>Er kunnen geen herinneringen meer worden toegevoegd! ! !</translation>
    </message>
</context>
<context>
    <name>chimora::dbus_reminder_notices</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>chimora::main</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Delete Alert</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Add Alert</source>
        <translation>Herinnering toevoegen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Minimize to Systray</source>
        <translation>Minimaliseren naar het systeemvak</translation>
    </message>
    <message>
        <source>Melquist&apos;s Chimora...</source>
        <translation>Melquists Chimora...</translation>
    </message>
    <message>
        <source>Chimora could not register itself to start when you log on: %1</source>
        <translation>Chimora kon zich niet registreren om te starten wanneer u zich aanmeldt: %1</translation>
    </message>
</context>
<context>
    <name>chimora::private_file</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>No copy of it could be kept: %1</source>
        <translation>Er kon geen kopie van worden bewaard: %1</translation>
    </message>
    <message>
        <source>No copy of it could be kept: too many copies.</source>
        <translation>Er kon geen kopie van worden bewaard: te veel kopieën.</translation>
    </message>
</context>
<context>
    <name>chimora::regular_file</name>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Het is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device).</source>
        <translation>Het is geen gewoon bestand (maar een pipe, een socket of een apparaat).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>chimora::remainder_frm</name>
    <message>
        <source>Chimora reminder</source>
        <translation>Chimora-herinnering</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Tekst van de herinnering</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Closes the reminder and stops its music</source>
        <translation>Sluit de herinnering en stopt de muziek</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Uitstellen</translation>
    </message>
    <message>
        <source>Closes the reminder and brings it back after the chosen length</source>
        <translation>Sluit de herinnering en toont haar opnieuw na de gekozen tijd</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Uitsteltijd</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Gepland op %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more waiting</source>
        <translation>
            <numerusform>nog %n wachtend</numerusform>
            <numerusform>nog %n wachtend</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chimora::repeat_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Het is op de schijf gewijzigd en wordt eerst opnieuw gelezen.</translation>
    </message>
</context>
<context>
    <name>chimora::startup</name>
    <message>
        <source>Chimora is already running for %1, but it does not answer, so it cannot be brought to the screen.</source>
        <translation>Chimora draait al voor %1, maar reageert niet en kan daarom niet op het scherm worden gebracht.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Adds an alert at WHEN: a time of day (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), today if still ahead, else tomorrow; or a date and a time (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</source>
        <translation>Voegt een herinnering toe op WANNEER: een tijdstip (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), vandaag als het nog moet komen, anders morgen; of een datum met een tijdstip (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>WANNEER</translation>
    </message>
    <message>
        <source>Adds an alert DURATION from now: 90s, 10m, 1h30m, 2d.</source>
        <translation>Voegt een herinnering toe over DUUR vanaf nu: 90s, 10m, 1h30m, 2d.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DUUR</translation>
    </message>
    <message>
        <source>With --at or --in: the music file the reminder plays.</source>
        <translation>Met --at of --in: het muziekbestand dat de herinnering afspeelt.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>Prints the pending alerts, one a line, in the order of the list.</source>
        <translation>Toont de openstaande herinneringen, één per regel, in de volgorde van de lijst.</translation>
    </message>
    <message>
        <source>Brings the list of alerts to the screen.</source>
        <translation>Haalt de lijst met herinneringen op het scherm.</translation>
    </message>
    <message>
        <source>Opens the Add Alert window.</source>
        <translation>Opent het venster &quot;Herinnering toevoegen&quot;.</translation>
    </message>
    <message>
        <source>Ends the running Chimora, its alerts saved.</source>
        <translation>Sluit de draaiende Chimora af, met de herinneringen opgeslagen.</translation>
    </message>
    <message>
        <source>Prints this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Prints Chimora&apos;s version.</source>
        <translation>Toont de versie van Chimora.</translation>
    </message>
    <message>
        <source>Chimora keeps one-shot alerts and shows each at its moment. Without options it starts in the system tray.</source>
        <translation>Chimora bewaart eenmalige herinneringen en toont elke op haar moment. Zonder opties start het in het systeemvak.</translation>
    </message>
    <message>
        <source>With --at or --in: the alert&apos;s text; its words are joined by one blank.</source>
        <translation>Met --at of --in: de tekst van de herinnering; de woorden worden met één spatie verbonden.</translation>
    </message>
    <message>
        <source>[TEXT...]</source>
        <translation>[TEKST...]</translation>
    </message>
    <message>
        <source>one command at a time: --at, --in, --list, --show, --new-alert or --quit</source>
        <translation>één opdracht tegelijk: --at, --in, --list, --show, --new-alert of --quit</translation>
    </message>
    <message>
        <source>%1 takes no text: %2</source>
        <translation>%1 neemt geen tekst: %2</translation>
    </message>
    <message>
        <source>unknown argument %1; an alert&apos;s text follows --at WHEN or --in DURATION</source>
        <translation>onbekend argument %1; de tekst van een herinnering volgt op --at WANNEER of --in DUUR</translation>
    </message>
    <message>
        <source>%1: further ahead than the year 9999</source>
        <translation>%1: verder weg dan het jaar 9999</translation>
    </message>
    <message>
        <source>no text for the alert after %1</source>
        <translation>geen tekst voor de herinnering na %1</translation>
    </message>
    <message>
        <source>the alert&apos;s text holds a line break, which the alert file cannot keep</source>
        <translation>de tekst van de herinnering bevat een regeleinde, dat het herinneringsbestand niet kan bewaren</translation>
    </message>
    <message>
        <source>With --at or --in: how the alert comes back after it has fired: never, daily, weekdays, weekly, monthly or yearly.</source>
        <translation>Met --at of --in: hoe de herinnering terugkomt nadat ze is afgegaan: never, daily, weekdays, weekly, monthly of yearly.</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>REGEL</translation>
    </message>
    <message>
        <source>%1 goes with --at or --in</source>
        <translation>%1 hoort bij --at of --in</translation>
    </message>
    <message>
        <source>--repeat %1: not a rule (never, daily, weekdays, weekly, monthly, yearly)</source>
        <translation>--repeat %1: geen regel (never, daily, weekdays, weekly, monthly, yearly)</translation>
    </message>
</context>
<context>
    <name>command_runner</name>
    <message>
        <source>the alert&apos;s text is too long</source>
        <translation>de tekst van de herinnering is te lang</translation>
    </message>
    <message>
        <source>Chimora could not be started.</source>
        <translation>Chimora kon niet worden gestart.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Chimora is not running.</source>
        <translation>Chimora draait niet.</translation>
    </message>
    <message>
        <source>Chimora has saved its alerts but has not ended yet.</source>
        <translation>Chimora heeft de herinneringen opgeslagen, maar is nog niet afgesloten.</translation>
    </message>
    <message>
        <source>the running Chimora gave an answer this one does not understand; it may be another version.</source>
        <translation>de draaiende Chimora gaf een antwoord dat deze niet begrijpt; misschien is het een andere versie.</translation>
    </message>
</context>
<context>
    <name>duration_text</name>
    <message>
        <source>not a duration (90s, 10m, 1h30m, 2d)</source>
        <translation>geen duur (90s, 10m, 1h30m, 2d)</translation>
    </message>
    <message>
        <source>a duration of nothing</source>
        <translation>een duur van niets</translation>
    </message>
</context>
<context>
    <name>music_file</name>
    <message>
        <source>no file named</source>
        <translation>geen bestand opgegeven</translation>
    </message>
    <message>
        <source>its name holds a line break, which the alert file cannot keep</source>
        <translation>de naam bevat een regeleinde, dat het herinneringsbestand niet kan bewaren</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>geen absoluut pad</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>a folder, not a music file</source>
        <translation>een map, geen muziekbestand</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>repeat_texts</name>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Elke maand</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Elk jaar</translation>
    </message>
    <message>
        <source> (every day)</source>
        <translation> (elke dag)</translation>
    </message>
    <message>
        <source> (every weekday)</source>
        <translation> (werkdagen)</translation>
    </message>
    <message>
        <source> (every week)</source>
        <translation> (elke week)</translation>
    </message>
    <message>
        <source> (every month)</source>
        <translation> (elke maand)</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (elk jaar)</translation>
    </message>
</context>
<context>
    <name>when_text</name>
    <message>
        <source>an hour alone needs am or pm (9pm) or minutes (9:00)</source>
        <translation>een uur alleen heeft am of pm (9pm) of minuten (9:00) nodig</translation>
    </message>
    <message>
        <source>there is no such time of day</source>
        <translation>dat tijdstip bestaat niet</translation>
    </message>
    <message>
        <source>there is no such date</source>
        <translation>die datum bestaat niet</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <translation>dat moment is voorbij</translation>
    </message>
    <message>
        <source>a date needs a time of day (2026-12-24 18:30)</source>
        <translation>een datum heeft een tijdstip nodig (2026-12-24 18:30)</translation>
    </message>
    <message>
        <source>not a time of day (9:00, 18:30:15, 9:00 PM, 9pm) or a date and a time (2026-12-24 18:30)</source>
        <translation>geen tijdstip (9:00, 18:30:15, 9:00 PM, 9pm) en geen datum met tijdstip (2026-12-24 18:30)</translation>
    </message>
</context>
</TS>
