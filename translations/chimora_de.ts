<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>chimora::about_frm</name>
    <message>
        <source>About Chimora</source>
        <translation>Über Chimora</translation>
    </message>
    <message>
        <source>Programmed by:</source>
        <translation>Programmiert von:</translation>
    </message>
    <message>
        <source>The Chimora team</source>
        <translation>Das Chimora-Team</translation>
    </message>
    <message>
        <source>Mail ur Feedbacks to:</source>
        <translation>Rückmeldungen an:</translation>
    </message>
    <message>
        <source>Chimora picture</source>
        <translation>Chimora-Bild</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>chimora::add_alert_frm</name>
    <message>
        <source>Add Alert...</source>
        <translation>Erinnerung hinzufügen...</translation>
    </message>
    <message>
        <source>Alert About:</source>
        <translation>Erinnerung an:</translation>
    </message>
    <message>
        <source>Alert About</source>
        <translation>Erinnerung an</translation>
    </message>
    <message>
        <source>Alert date</source>
        <translation>Datum der Erinnerung</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Time (HH:MM:SS):</source>
        <translation>Zeit (HH:MM:SS):</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM (vormittags/nachmittags)</translation>
    </message>
    <message>
        <source>Play music</source>
        <translation>Musik abspielen</translation>
    </message>
    <message>
        <source>Play music...</source>
        <translation>Musik...</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select The Music File to Play</source>
        <translation>Musikdatei zum Abspielen wählen</translation>
    </message>
    <message>
        <source>This Music File Cannot Be Used: Its Name Holds A Line Break! ! !</source>
        <translation>Diese Musikdatei kann nicht verwendet werden: Ihr Name enthält einen Zeilenumbruch! ! !</translation>
    </message>
    <message>
        <source>Music file %1</source>
        <translation>Musikdatei %1</translation>
    </message>
    <message>
        <source>Please Check The Time! ! !</source>
        <translation>Bitte die Uhrzeit prüfen! ! !</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Montag bis Freitag</translation>
    </message>
    <message>
        <source>The alert came due while it was being edited. Its reminder was shown, and the changes apply from its next time on.</source>
        <translation>Die Erinnerung wurde fällig, während sie bearbeitet wurde. Sie wurde angezeigt, und die Änderungen gelten ab ihrem nächsten Termin.</translation>
    </message>
    <message>
        <source>The alert being edited is no longer in the list (it came due, was deleted or was changed elsewhere). The edited alert is added as a new one.</source>
        <translation>Die bearbeitete Erinnerung steht nicht mehr in der Liste (sie wurde fällig, gelöscht oder anderswo geändert). Sie wird als neue Erinnerung hinzugefügt.</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Erinnerung bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Sie wurde auf der Festplatte geändert und wird zuerst neu eingelesen.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file_keeper</name>
    <message>
        <source>The alerts could not be saved to %1: %2</source>
        <translation>Die Erinnerungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The alert file %1 could not be read: %2

It is left as it is. Alerts added meanwhile are saved to it once it can be read again.</source>
        <translation>Die Erinnerungsdatei %1 konnte nicht gelesen werden: %2

Sie bleibt, wie sie ist. Inzwischen hinzugefügte Erinnerungen werden darin gespeichert, sobald sie wieder gelesen werden kann.</translation>
    </message>
    <message>
        <source>Part of the alert file %1 could not be read as it was. The file as it was is kept whole in %2.</source>
        <translation>Ein Teil der Erinnerungsdatei %1 konnte nicht so gelesen werden, wie er war. Die Datei, wie sie war, wird vollständig in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The alert file of an earlier Chimora, %1, could not be read: %3

It is left as it is. Chimora keeps your alerts in %2.</source>
        <translation>Die Erinnerungsdatei eines früheren Chimora, %1, konnte nicht gelesen werden: %3

Sie bleibt, wie sie ist. Chimora bewahrt Ihre Erinnerungen in %2 auf.</translation>
    </message>
    <message>
        <source>The alerts of %1 could not be saved to %2: %3

%1 is left as it is and is read in again at the next start.</source>
        <translation>Die Erinnerungen aus %1 konnten nicht in %2 gespeichert werden: %3

%1 bleibt unverändert und wird beim nächsten Start erneut eingelesen.</translation>
    </message>
    <message>
        <source>Some repeat rules in %1 could not be read. The file as it was is kept whole in %2; alerts whose rule was not read fire once.</source>
        <translation>Einige Wiederholungsregeln in %1 konnten nicht gelesen werden. Die Datei, wie sie war, wird vollständig in %2 aufbewahrt; Erinnerungen, deren Regel nicht gelesen wurde, kommen nur einmal.</translation>
    </message>
    <message>
        <source>The repeat rules in %1 could not be read: %2

It is left as it is. Until it can be read, alerts fire once.</source>
        <translation>Die Wiederholungsregeln in %1 konnten nicht gelesen werden: %2

Die Datei bleibt, wie sie ist. Bis sie gelesen werden kann, kommen Erinnerungen nur einmal.</translation>
    </message>
    <message>
        <source>The alerts of %1 have been read in. From now on Chimora keeps your alerts in
%2

%1 is left as it was and is no longer read.</source>
        <translation>Die Erinnerungen aus %1 wurden eingelesen. Von nun an bewahrt Chimora Ihre Erinnerungen hier auf:
%2

%1 bleibt unverändert und wird nicht mehr gelesen.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_list_view</name>
    <message>
        <source>Pending alerts</source>
        <translation>Anstehende Erinnerungen</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Erinnerung bearbeiten...</translation>
    </message>
</context>
<context>
    <name>chimora::alert_moment</name>
    <message>
        <source>%1 at %2</source>
        <comment>date, time of day</comment>
        <translation>%1 um %2</translation>
    </message>
</context>
<context>
    <name>chimora::alert_table</name>
    <message>
        <source>Alert about: %1 On: %2 At:%3</source>
        <translation>Erinnerung an: %1 Am: %2 Um:%3</translation>
    </message>
    <message>
        <source>No More Alerts Can Be Added! ! !</source>
        <translation>Es können keine weiteren Erinnerungen hinzugefügt werden! ! !</translation>
    </message>
</context>
<context>
    <name>chimora::dbus_reminder_notices</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>chimora::main</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Delete Alert</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add Alert</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Minimize to Systray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Melquist&apos;s Chimora...</source>
        <translation>Melquists Chimora...</translation>
    </message>
    <message>
        <source>Chimora could not register itself to start when you log on: %1</source>
        <translation>Chimora konnte sich nicht für den Start bei der Anmeldung eintragen: %1</translation>
    </message>
</context>
<context>
    <name>chimora::private_file</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No copy of it could be kept: %1</source>
        <translation>Es konnte keine Kopie davon aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>No copy of it could be kept: too many copies.</source>
        <translation>Es konnte keine Kopie davon aufbewahrt werden: zu viele Kopien.</translation>
    </message>
</context>
<context>
    <name>chimora::regular_file</name>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device).</source>
        <translation>Das ist keine gewöhnliche Datei (sondern eine Pipe, ein Socket oder ein Gerät).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Das ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>chimora::remainder_frm</name>
    <message>
        <source>Chimora reminder</source>
        <translation>Chimora-Erinnerung</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Text der Erinnerung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the reminder and stops its music</source>
        <translation>Schließt die Erinnerung und beendet ihre Musik</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
    <message>
        <source>Closes the reminder and brings it back after the chosen length</source>
        <translation>Schließt die Erinnerung und bringt sie nach der gewählten Zeit wieder</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Schlummerdauer</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Fällig am %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n weitere wartet</numerusform>
            <numerusform>%n weitere warten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chimora::repeat_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Sie wurde auf der Festplatte geändert und wird zuerst neu eingelesen.</translation>
    </message>
</context>
<context>
    <name>chimora::startup</name>
    <message>
        <source>Chimora is already running for %1, but it does not answer, so it cannot be brought to the screen.</source>
        <translation>Chimora läuft bereits für %1, antwortet aber nicht und kann deshalb nicht auf den Bildschirm geholt werden.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Adds an alert at WHEN: a time of day (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), today if still ahead, else tomorrow; or a date and a time (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</source>
        <translation>Fügt eine Erinnerung für ZEIT hinzu: eine Uhrzeit (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), heute, wenn sie noch bevorsteht, sonst morgen; oder ein Datum mit Uhrzeit (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>Adds an alert DURATION from now: 90s, 10m, 1h30m, 2d.</source>
        <translation>Fügt eine Erinnerung DAUER ab jetzt hinzu: 90s, 10m, 1h30m, 2d.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>With --at or --in: the music file the reminder plays.</source>
        <translation>Mit --at oder --in: die Musikdatei, die die Erinnerung abspielt.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Prints the pending alerts, one a line, in the order of the list.</source>
        <translation>Gibt die anstehenden Erinnerungen aus, eine pro Zeile, in der Reihenfolge der Liste.</translation>
    </message>
    <message>
        <source>Brings the list of alerts to the screen.</source>
        <translation>Holt die Liste der Erinnerungen auf den Bildschirm.</translation>
    </message>
    <message>
        <source>Opens the Add Alert window.</source>
        <translation>Öffnet das Fenster „Erinnerung hinzufügen“.</translation>
    </message>
    <message>
        <source>Ends the running Chimora, its alerts saved.</source>
        <translation>Beendet das laufende Chimora, seine Erinnerungen gespeichert.</translation>
    </message>
    <message>
        <source>Prints this help.</source>
        <translation>Gibt diese Hilfe aus.</translation>
    </message>
    <message>
        <source>Prints Chimora&apos;s version.</source>
        <translation>Gibt die Version von Chimora aus.</translation>
    </message>
    <message>
        <source>Chimora keeps one-shot alerts and shows each at its moment. Without options it starts in the system tray.</source>
        <translation>Chimora verwaltet einmalige Erinnerungen und zeigt jede zu ihrem Zeitpunkt. Ohne Optionen startet es im Infobereich.</translation>
    </message>
    <message>
        <source>With --at or --in: the alert&apos;s text; its words are joined by one blank.</source>
        <translation>Mit --at oder --in: der Text der Erinnerung; seine Wörter werden mit je einem Leerzeichen verbunden.</translation>
    </message>
    <message>
        <source>[TEXT...]</source>
        <translation>[TEXT...]</translation>
    </message>
    <message>
        <source>one command at a time: --at, --in, --list, --show, --new-alert or --quit</source>
        <translation>nur ein Befehl auf einmal: --at, --in, --list, --show, --new-alert oder --quit</translation>
    </message>
    <message>
        <source>%1 takes no text: %2</source>
        <translation>%1 nimmt keinen Text: %2</translation>
    </message>
    <message>
        <source>unknown argument %1; an alert&apos;s text follows --at WHEN or --in DURATION</source>
        <translation>unbekanntes Argument %1; der Text einer Erinnerung folgt auf --at ZEIT oder --in DAUER</translation>
    </message>
    <message>
        <source>%1: further ahead than the year 9999</source>
        <translation>%1: weiter in der Zukunft als das Jahr 9999</translation>
    </message>
    <message>
        <source>no text for the alert after %1</source>
        <translation>kein Text für die Erinnerung nach %1</translation>
    </message>
    <message>
        <source>the alert&apos;s text holds a line break, which the alert file cannot keep</source>
        <translation>der Text der Erinnerung enthält einen Zeilenumbruch, den die Erinnerungsdatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>With --at or --in: how the alert comes back after it has fired: never, daily, weekdays, weekly, monthly or yearly.</source>
        <translation>Mit --at oder --in: wie die Erinnerung wiederkommt, nachdem sie sich gemeldet hat: never, daily, weekdays, weekly, monthly oder yearly.</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>REGEL</translation>
    </message>
    <message>
        <source>%1 goes with --at or --in</source>
        <translation>%1 gehört zu --at oder --in</translation>
    </message>
    <message>
        <source>--repeat %1: not a rule (never, daily, weekdays, weekly, monthly, yearly)</source>
        <translation>--repeat %1: keine Regel (never, daily, weekdays, weekly, monthly, yearly)</translation>
    </message>
</context>
<context>
    <name>command_runner</name>
    <message>
        <source>the alert&apos;s text is too long</source>
        <translation>der Text der Erinnerung ist zu lang</translation>
    </message>
    <message>
        <source>Chimora could not be started.</source>
        <translation>Chimora konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Chimora is not running.</source>
        <translation>Chimora läuft nicht.</translation>
    </message>
    <message>
        <source>Chimora has saved its alerts but has not ended yet.</source>
        <translation>Chimora hat seine Erinnerungen gespeichert, ist aber noch nicht beendet.</translation>
    </message>
    <message>
        <source>the running Chimora gave an answer this one does not understand; it may be another version.</source>
        <translation>das laufende Chimora gab eine Antwort, die dieses nicht versteht; vielleicht ist es eine andere Version.</translation>
    </message>
</context>
<context>
    <name>duration_text</name>
    <message>
        <source>not a duration (90s, 10m, 1h30m, 2d)</source>
        <translation>keine Dauer (90s, 10m, 1h30m, 2d)</translation>
    </message>
    <message>
        <source>a duration of nothing</source>
        <translation>eine Dauer von nichts</translation>
    </message>
</context>
<context>
    <name>music_file</name>
    <message>
        <source>no file named</source>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <source>its name holds a line break, which the alert file cannot keep</source>
        <translation>ihr Name enthält einen Zeilenumbruch, den die Erinnerungsdatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>kein absoluter Pfad</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>a folder, not a music file</source>
        <translation>ein Ordner, keine Musikdatei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>repeat_texts</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source> (every day)</source>
        <translation> (täglich)</translation>
    </message>
    <message>
        <source> (every weekday)</source>
        <translation> (werktags)</translation>
    </message>
    <message>
        <source> (every week)</source>
        <translation> (wöchentlich)</translation>
    </message>
    <message>
        <source> (every month)</source>
        <translation> (monatlich)</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (jährlich)</translation>
    </message>
</context>
<context>
    <name>when_text</name>
    <message>
        <source>an hour alone needs am or pm (9pm) or minutes (9:00)</source>
        <translation>eine Stunde allein braucht am oder pm (9pm) oder Minuten (9:00)</translation>
    </message>
    <message>
        <source>there is no such time of day</source>
        <translation>diese Uhrzeit gibt es nicht</translation>
    </message>
    <message>
        <source>there is no such date</source>
        <translation>dieses Datum gibt es nicht</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <translation>dieser Zeitpunkt ist vorbei</translation>
    </message>
    <message>
        <source>a date needs a time of day (2026-12-24 18:30)</source>
        <translation>ein Datum braucht eine Uhrzeit (2026-12-24 18:30)</translation>
    </message>
    <message>
        <source>not a time of day (9:00, 18:30:15, 9:00 PM, 9pm) or a date and a time (2026-12-24 18:30)</source>
        <translation>keine Uhrzeit (9:00, 18:30:15, 9:00 PM, 9pm) und kein Datum mit Uhrzeit (2026-12-24 18:30)</translation>
    </message>
</context>
</TS>
