<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>chimora::about_frm</name>
    <message>
        <source>About Chimora</source>
        <translation>O programie Chimora</translation>
    </message>
    <message>
        <source>Programmed by:</source>
        <translation>Autorzy:</translation>
    </message>
    <message>
        <source>The Chimora team</source>
        <translation>Zespół Chimory</translation>
    </message>
    <message>
        <source>Mail ur Feedbacks to:</source>
        <translation>Uwagi i opinie na adres:</translation>
    </message>
    <message>
        <source>Chimora picture</source>
        <translation>Obraz Chimory</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>chimora::add_alert_frm</name>
    <message>
        <source>Add Alert...</source>
        <translation>Dodaj przypomnienie...</translation>
    </message>
    <message>
        <source>Alert About:</source>
        <translation>Przypomnij o:</translation>
    </message>
    <message>
        <source>Alert About</source>
        <translation>Przypomnij o</translation>
    </message>
    <message>
        <source>Alert date</source>
        <translation>Data przypomnienia</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Time (HH:MM:SS):</source>
        <translation>Czas (GG:MM:SS):</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM (przed południem/po południu)</translation>
    </message>
    <message>
        <source>Play music</source>
        <translation>Odtwórz muzykę</translation>
    </message>
    <message>
        <source>Play music...</source>
        <translation>Muzyka...</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Select The Music File to Play</source>
        <translation>Wybierz plik muzyczny do odtworzenia</translation>
    </message>
    <message>
        <source>This Music File Cannot Be Used: Its Name Holds A Line Break! ! !</source>
        <translation>Tego pliku muzycznego nie można użyć: jego nazwa zawiera znak nowego wiersza! ! !</translation>
    </message>
    <message>
        <source>Music file %1</source>
        <translation>Plik muzyczny %1</translation>
    </message>
    <message>
        <source>Please Check The Time! ! !</source>
        <translation>Sprawdź godzinę! ! !</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Od poniedziałku do piątku</translation>
    </message>
    <message>
        <source>The alert came due while it was being edited. Its reminder was shown, and the changes apply from its next time on.</source>
        <translation>Przypomnienie nadeszło w trakcie edycji. Zostało wyświetlone, a zmiany obowiązują od jego następnego terminu.</translation>
    </message>
    <message>
        <source>The alert being edited is no longer in the list (it came due, was deleted or was changed elsewhere). The edited alert is added as a new one.</source>
        <translation>Edytowanego przypomnienia nie ma już na liście (nadeszło, zostało usunięte lub zmienione gdzie indziej). Edytowane przypomnienie zostanie dodane jako nowe.</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Edytuj przypomnienie...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Został zmieniony na dysku i najpierw zostanie wczytany ponownie.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file_keeper</name>
    <message>
        <source>The alerts could not be saved to %1: %2</source>
        <translation>Nie udało się zapisać przypomnień w %1: %2</translation>
    </message>
    <message>
        <source>The alert file %1 could not be read: %2

It is left as it is. Alerts added meanwhile are saved to it once it can be read again.</source>
        <translation>Nie udało się odczytać pliku przypomnień %1: %2

Plik pozostaje bez zmian. Przypomnienia dodane w międzyczasie zostaną w nim zapisane, gdy tylko znów będzie można go odczytać.</translation>
    </message>
    <message>
        <source>Part of the alert file %1 could not be read as it was. The file as it was is kept whole in %2.</source>
        <translation>Części pliku przypomnień %1 nie udało się odczytać w pierwotnej postaci. Plik w pierwotnej postaci zachowano w całości w %2.</translation>
    </message>
    <message>
        <source>The alert file of an earlier Chimora, %1, could not be read: %3

It is left as it is. Chimora keeps your alerts in %2.</source>
        <translation>Nie udało się odczytać pliku przypomnień wcześniejszej wersji Chimory, %1: %3

Plik pozostaje bez zmian. Chimora przechowuje Twoje przypomnienia w %2.</translation>
    </message>
    <message>
        <source>The alerts of %1 could not be saved to %2: %3

%1 is left as it is and is read in again at the next start.</source>
        <translation>Nie udało się zapisać przypomnień z %1 w %2: %3

Plik %1 pozostaje bez zmian i zostanie ponownie wczytany przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Some repeat rules in %1 could not be read. The file as it was is kept whole in %2; alerts whose rule was not read fire once.</source>
        <translation>Niektórych reguł powtarzania w %1 nie udało się odczytać. Plik w pierwotnej postaci zachowano w całości w %2; przypomnienia, których reguły nie odczytano, zadziałają tylko raz.</translation>
    </message>
    <message>
        <source>The repeat rules in %1 could not be read: %2

It is left as it is. Until it can be read, alerts fire once.</source>
        <translation>Nie udało się odczytać reguł powtarzania w %1: %2

Plik pozostaje bez zmian. Dopóki nie będzie można go odczytać, przypomnienia zadziałają tylko raz.</translation>
    </message>
    <message>
        <source>The alerts of %1 have been read in. From now on Chimora keeps your alerts in
%2

%1 is left as it was and is no longer read.</source>
        <translation>Wczytano przypomnienia z %1. Od teraz Chimora przechowuje Twoje przypomnienia w
%2

Plik %1 pozostaje bez zmian i nie jest już odczytywany.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_list_view</name>
    <message>
        <source>Pending alerts</source>
        <translation>Oczekujące przypomnienia</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Edytuj przypomnienie...</translation>
    </message>
</context>
<context>
    <name>chimora::alert_moment</name>
    <message>
        <source>%1 at %2</source>
        <comment>date, time of day</comment>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>chimora::alert_table</name>
    <message>
        <source>Alert about: %1 On: %2 At:%3</source>
        <translation>Przypomnij o: %1 Dnia: %2 O:%3</translation>
    </message>
    <message>
        <source>No More Alerts Can Be Added! ! !</source>
        <translation>Nie można dodać więcej przypomnień! ! !</translation>
    </message>
</context>
<context>
    <name>chimora::dbus_reminder_notices</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>chimora::main</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Delete Alert</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Add Alert</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Minimize to Systray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Melquist&apos;s Chimora...</source>
        <translation>Chimora Melquista...</translation>
    </message>
    <message>
        <source>Chimora could not register itself to start when you log on: %1</source>
        <translation>Chimora nie mogła zarejestrować się do uruchamiania po zalogowaniu: %1</translation>
    </message>
</context>
<context>
    <name>chimora::private_file</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nie udało się utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>No copy of it could be kept: %1</source>
        <translation>Nie udało się zachować jego kopii: %1</translation>
    </message>
    <message>
        <source>No copy of it could be kept: too many copies.</source>
        <translation>Nie udało się zachować jego kopii: zbyt wiele kopii.</translation>
    </message>
</context>
<context>
    <name>chimora::regular_file</name>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Jest większy niż %1 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device).</source>
        <translation>To nie jest zwykły plik (lecz potok, gniazdo lub urządzenie).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
</context>
<context>
    <name>chimora::remainder_frm</name>
    <message>
        <source>Chimora reminder</source>
        <translation>Przypomnienie Chimory</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Treść przypomnienia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Closes the reminder and stops its music</source>
        <translation>Zamyka przypomnienie i zatrzymuje muzykę</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Drzemka</translation>
    </message>
    <message>
        <source>Closes the reminder and brings it back after the chosen length</source>
        <translation>Zamyka przypomnienie i przywraca je po wybranym czasie</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Długość drzemki</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Termin: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more waiting</source>
        <translation>
            <numerusform>czeka jeszcze %n</numerusform>
            <numerusform>czekają jeszcze %n</numerusform>
            <numerusform>czeka jeszcze %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chimora::repeat_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Został zmieniony na dysku i najpierw zostanie wczytany ponownie.</translation>
    </message>
</context>
<context>
    <name>chimora::startup</name>
    <message>
        <source>Chimora is already running for %1, but it does not answer, so it cannot be brought to the screen.</source>
        <translation>Chimora działa już dla %1, ale nie odpowiada, więc nie można przywołać jej na ekran.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Adds an alert at WHEN: a time of day (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), today if still ahead, else tomorrow; or a date and a time (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</source>
        <translation>Dodaje przypomnienie na KIEDY: godzinę (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), dziś, jeśli jeszcze nie minęła, w przeciwnym razie jutro; albo datę i godzinę (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>KIEDY</translation>
    </message>
    <message>
        <source>Adds an alert DURATION from now: 90s, 10m, 1h30m, 2d.</source>
        <translation>Dodaje przypomnienie za CZAS od teraz: 90s, 10m, 1h30m, 2d.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>CZAS</translation>
    </message>
    <message>
        <source>With --at or --in: the music file the reminder plays.</source>
        <translation>Z --at lub --in: plik muzyczny odtwarzany przez przypomnienie.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>Prints the pending alerts, one a line, in the order of the list.</source>
        <translation>Wypisuje oczekujące przypomnienia, po jednym w wierszu, w kolejności listy.</translation>
    </message>
    <message>
        <source>Brings the list of alerts to the screen.</source>
        <translation>Przywołuje listę przypomnień na ekran.</translation>
    </message>
    <message>
        <source>Opens the Add Alert window.</source>
        <translation>Otwiera okno „Dodaj przypomnienie”.</translation>
    </message>
    <message>
        <source>Ends the running Chimora, its alerts saved.</source>
        <translation>Kończy działającą Chimorę, z zapisanymi przypomnieniami.</translation>
    </message>
    <message>
        <source>Prints this help.</source>
        <translation>Wypisuje tę pomoc.</translation>
    </message>
    <message>
        <source>Prints Chimora&apos;s version.</source>
        <translation>Wypisuje wersję Chimory.</translation>
    </message>
    <message>
        <source>Chimora keeps one-shot alerts and shows each at its moment. Without options it starts in the system tray.</source>
        <translation>Chimora przechowuje jednorazowe przypomnienia i pokazuje każde w jego porze. Bez opcji uruchamia się w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>With --at or --in: the alert&apos;s text; its words are joined by one blank.</source>
        <translation>Z --at lub --in: tekst przypomnienia; jego słowa są łączone jedną spacją.</translation>
    </message>
    <message>
        <source>[TEXT...]</source>
        <translation>[TEKST...]</translation>
    </message>
    <message>
        <source>one command at a time: --at, --in, --list, --show, --new-alert or --quit</source>
        <translation>tylko jedno polecenie naraz: --at, --in, --list, --show, --new-alert lub --quit</translation>
    </message>
    <message>
        <source>%1 takes no text: %2</source>
        <translation>%1 nie przyjmuje tekstu: %2</translation>
    </message>
    <message>
        <source>unknown argument %1; an alert&apos;s text follows --at WHEN or --in DURATION</source>
        <translation>nieznany argument %1; tekst przypomnienia następuje po --at KIEDY lub --in CZAS</translation>
    </message>
    <message>
        <source>%1: further ahead than the year 9999</source>
        <translation>%1: dalej niż rok 9999</translation>
    </message>
    <message>
        <source>no text for the alert after %1</source>
        <translation>brak tekstu przypomnienia po %1</translation>
    </message>
    <message>
        <source>the alert&apos;s text holds a line break, which the alert file cannot keep</source>
        <translation>tekst przypomnienia zawiera znak nowego wiersza, którego plik przypomnień nie może zachować</translation>
    </message>
    <message>
        <source>With --at or --in: how the alert comes back after it has fired: never, daily, weekdays, weekly, monthly or yearly.</source>
        <translation>Z --at lub --in: jak przypomnienie wraca po zadziałaniu: never, daily, weekdays, weekly, monthly lub yearly.</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>REGUŁA</translation>
    </message>
    <message>
        <source>%1 goes with --at or --in</source>
        <translation>%1 idzie w parze z --at lub --in</translation>
    </message>
    <message>
        <source>--repeat %1: not a rule (never, daily, weekdays, weekly, monthly, yearly)</source>
        <translation>--repeat %1: to nie jest reguła (never, daily, weekdays, weekly, monthly, yearly)</translation>
    </message>
</context>
<context>
    <name>command_runner</name>
    <message>
        <source>the alert&apos;s text is too long</source>
        <translation>tekst przypomnienia jest za długi</translation>
    </message>
    <message>
        <source>Chimora could not be started.</source>
        <translation>Nie udało się uruchomić Chimory.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Chimora is not running.</source>
        <translation>Chimora nie działa.</translation>
    </message>
    <message>
        <source>Chimora has saved its alerts but has not ended yet.</source>
        <translation>Chimora zapisała przypomnienia, ale jeszcze się nie zakończyła.</translation>
    </message>
    <message>
        <source>the running Chimora gave an answer this one does not understand; it may be another version.</source>
        <translation>działająca Chimora udzieliła odpowiedzi, której ta nie rozumie; może to inna wersja.</translation>
    </message>
</context>
<context>
    <name>duration_text</name>
    <message>
        <source>not a duration (90s, 10m, 1h30m, 2d)</source>
        <translation>to nie jest czas trwania (90s, 10m, 1h30m, 2d)</translation>
    </message>
    <message>
        <source>a duration of nothing</source>
        <translation>zerowy czas trwania</translation>
    </message>
</context>
<context>
    <name>music_file</name>
    <message>
        <source>no file named</source>
        <translation>nie podano pliku</translation>
    </message>
    <message>
        <source>its name holds a line break, which the alert file cannot keep</source>
        <translation>jego nazwa zawiera znak nowego wiersza, którego plik przypomnień nie może zachować</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>to nie jest ścieżka bezwzględna</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>a folder, not a music file</source>
        <translation>folder, a nie plik muzyczny</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
</context>
<context>
    <name>repeat_texts</name>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Co roku</translation>
    </message>
    <message>
        <source> (every day)</source>
        <translation> (codziennie)</translation>
    </message>
    <message>
        <source> (every weekday)</source>
        <translation> (w dni robocze)</translation>
    </message>
    <message>
        <source> (every week)</source>
        <translation> (co tydzień)</translation>
    </message>
    <message>
        <source> (every month)</source>
        <translation> (co miesiąc)</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (co roku)</translation>
    </message>
</context>
<context>
    <name>when_text</name>
    <message>
        <source>an hour alone needs am or pm (9pm) or minutes (9:00)</source>
        <translation>sama godzina wymaga am lub pm (9pm) albo minut (9:00)</translation>
    </message>
    <message>
        <source>there is no such time of day</source>
        <translation>nie ma takiej godziny</translation>
    </message>
    <message>
        <source>there is no such date</source>
        <translation>nie ma takiej daty</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <translation>ta chwila już minęła</translation>
    </message>
    <message>
        <source>a date needs a time of day (2026-12-24 18:30)</source>
        <translation>data wymaga godziny (2026-12-24 18:30)</translation>
    </message>
    <message>
        <source>not a time of day (9:00, 18:30:15, 9:00 PM, 9pm) or a date and a time (2026-12-24 18:30)</source>
        <translation>to nie jest godzina (9:00, 18:30:15, 9:00 PM, 9pm) ani data z godziną (2026-12-24 18:30)</translation>
    </message>
</context>
</TS>
