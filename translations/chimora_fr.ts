<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>chimora::about_frm</name>
    <message>
        <source>About Chimora</source>
        <translation>À propos de Chimora</translation>
    </message>
    <message>
        <source>Programmed by:</source>
        <translation>Programmé par&#xa0;:</translation>
    </message>
    <message>
        <source>The Chimora team</source>
        <translation>L&apos;équipe Chimora</translation>
    </message>
    <message>
        <source>Mail ur Feedbacks to:</source>
        <translation>Vos remarques à&#xa0;:</translation>
    </message>
    <message>
        <source>Chimora picture</source>
        <translation>Image de Chimora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>chimora::add_alert_frm</name>
    <message>
        <source>Add Alert...</source>
        <translation>Ajouter un rappel...</translation>
    </message>
    <message>
        <source>Alert About:</source>
        <translation>Rappel&#xa0;:</translation>
    </message>
    <message>
        <source>Alert About</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Alert date</source>
        <translation>Date du rappel</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Time (HH:MM:SS):</source>
        <translation>Heure (HH:MM:SS)&#x202f;:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM (matin/après-midi)</translation>
    </message>
    <message>
        <source>Play music</source>
        <translation>Jouer une musique</translation>
    </message>
    <message>
        <source>Play music...</source>
        <translation>Musique...</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Select The Music File to Play</source>
        <translation>Choisir le fichier musical à jouer</translation>
    </message>
    <message>
        <source>This Music File Cannot Be Used: Its Name Holds A Line Break! ! !</source>
        <translation>Ce fichier musical ne peut pas être utilisé&#xa0;: son nom contient un saut de ligne&#xa0;!&#xa0;!&#xa0;!</translation>
    </message>
    <message>
        <source>Music file %1</source>
        <translation>Fichier musical %1</translation>
    </message>
    <message>
        <source>Please Check The Time! ! !</source>
        <translation>Veuillez vérifier l&apos;heure&#xa0;!&#xa0;!&#xa0;!</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Du lundi au vendredi</translation>
    </message>
    <message>
        <source>The alert came due while it was being edited. Its reminder was shown, and the changes apply from its next time on.</source>
        <translation>Le rappel est arrivé à échéance pendant sa modification. Il a été affiché, et les modifications s&apos;appliquent à partir de sa prochaine échéance.</translation>
    </message>
    <message>
        <source>The alert being edited is no longer in the list (it came due, was deleted or was changed elsewhere). The edited alert is added as a new one.</source>
        <translation>Le rappel en cours de modification n&apos;est plus dans la liste (il est arrivé à échéance, a été supprimé ou modifié ailleurs). Le rappel modifié est ajouté comme nouveau rappel.</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Modifier le rappel...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Il a été modifié sur le disque et sera d&apos;abord relu.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file_keeper</name>
    <message>
        <source>The alerts could not be saved to %1: %2</source>
        <translation>Les rappels n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The alert file %1 could not be read: %2

It is left as it is. Alerts added meanwhile are saved to it once it can be read again.</source>
        <translation>Le fichier des rappels %1 n&apos;a pas pu être lu&#xa0;: %2

Il reste tel quel. Les rappels ajoutés entre-temps y seront enregistrés dès qu&apos;il pourra de nouveau être lu.</translation>
    </message>
    <message>
        <source>Part of the alert file %1 could not be read as it was. The file as it was is kept whole in %2.</source>
        <translation>Une partie du fichier des rappels %1 n&apos;a pas pu être lue telle quelle. Le fichier tel qu&apos;il était est conservé en entier dans %2.</translation>
    </message>
    <message>
        <source>The alert file of an earlier Chimora, %1, could not be read: %3

It is left as it is. Chimora keeps your alerts in %2.</source>
        <translation>Le fichier des rappels d&apos;un Chimora plus ancien, %1, n&apos;a pas pu être lu&#xa0;: %3

Il reste tel quel. Chimora garde vos rappels dans %2.</translation>
    </message>
    <message>
        <source>The alerts of %1 could not be saved to %2: %3

%1 is left as it is and is read in again at the next start.</source>
        <translation>Les rappels de %1 n&apos;ont pas pu être enregistrés dans %2&#xa0;: %3

%1 reste tel quel et sera de nouveau importé au prochain démarrage.</translation>
    </message>
    <message>
        <source>Some repeat rules in %1 could not be read. The file as it was is kept whole in %2; alerts whose rule was not read fire once.</source>
        <translation>Certaines règles de répétition de %1 n&apos;ont pas pu être lues. Le fichier tel qu&apos;il était est conservé en entier dans %2&#xa0;; les rappels dont la règle n&apos;a pas été lue ne sonnent qu&apos;une fois.</translation>
    </message>
    <message>
        <source>The repeat rules in %1 could not be read: %2

It is left as it is. Until it can be read, alerts fire once.</source>
        <translation>Les règles de répétition de %1 n&apos;ont pas pu être lues&#xa0;: %2

Le fichier reste tel quel. Tant qu&apos;il ne peut pas être lu, les rappels ne sonnent qu&apos;une fois.</translation>
    </message>
    <message>
        <source>The alerts of %1 have been read in. From now on Chimora keeps your alerts in
%2

%1 is left as it was and is no longer read.</source>
        <translation>Les rappels de %1 ont été importés. Désormais, Chimora garde vos rappels dans
%2

%1 reste tel quel et n&apos;est plus lu.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_list_view</name>
    <message>
        <source>Pending alerts</source>
        <translation>Rappels en attente</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Modifier le rappel...</translation>
    </message>
</context>
<context>
    <name>chimora::alert_moment</name>
    <message>
        <source>%1 at %2</source>
        <comment>date, time of day</comment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>chimora::alert_table</name>
    <message>
        <source>Alert about: %1 On: %2 At:%3</source>
        <translation>Rappel&#xa0;: %1 Le&#xa0;: %2 À&#xa0;:%3</translation>
    </message>
    <message>
        <source>No More Alerts Can Be Added! ! !</source>
        <translation>Impossible d&apos;ajouter d&apos;autres rappels&#xa0;!&#xa0;!&#xa0;!</translation>
    </message>
</context>
<context>
    <name>chimora::dbus_reminder_notices</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>chimora::main</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Delete Alert</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add Alert</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Minimize to Systray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Melquist&apos;s Chimora...</source>
        <translation>Chimora de Melquist...</translation>
    </message>
    <message>
        <source>Chimora could not register itself to start when you log on: %1</source>
        <translation>Chimora n&apos;a pas pu s&apos;inscrire pour démarrer à l&apos;ouverture de session&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>chimora::private_file</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>No copy of it could be kept: %1</source>
        <translation>Aucune copie n&apos;a pu en être conservée&#xa0;: %1</translation>
    </message>
    <message>
        <source>No copy of it could be kept: too many copies.</source>
        <translation>Aucune copie n&apos;a pu en être conservée&#xa0;: trop de copies.</translation>
    </message>
</context>
<context>
    <name>chimora::regular_file</name>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Il dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device).</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (c&apos;est un tube, une socket ou un périphérique).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>chimora::remainder_frm</name>
    <message>
        <source>Chimora reminder</source>
        <translation>Rappel Chimora</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Texte du rappel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the reminder and stops its music</source>
        <translation>Ferme le rappel et arrête sa musique</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Reporter</translation>
    </message>
    <message>
        <source>Closes the reminder and brings it back after the chosen length</source>
        <translation>Ferme le rappel et le ramène après la durée choisie</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Durée du report</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Prévu le %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n en attente</numerusform>
            <numerusform>%n en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chimora::repeat_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Il a été modifié sur le disque et sera d&apos;abord relu.</translation>
    </message>
</context>
<context>
    <name>chimora::startup</name>
    <message>
        <source>Chimora is already running for %1, but it does not answer, so it cannot be brought to the screen.</source>
        <translation>Chimora est déjà lancé pour %1, mais il ne répond pas&#xa0;: il ne peut donc pas être affiché à l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Adds an alert at WHEN: a time of day (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), today if still ahead, else tomorrow; or a date and a time (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</source>
        <translation>Ajoute un rappel à MOMENT&#xa0;: une heure (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), aujourd&apos;hui si elle est encore à venir, sinon demain&#xa0;; ou une date et une heure (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>MOMENT</translation>
    </message>
    <message>
        <source>Adds an alert DURATION from now: 90s, 10m, 1h30m, 2d.</source>
        <translation>Ajoute un rappel dans DURÉE à partir de maintenant&#xa0;: 90s, 10m, 1h30m, 2d.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURÉE</translation>
    </message>
    <message>
        <source>With --at or --in: the music file the reminder plays.</source>
        <translation>Avec --at ou --in&#xa0;: le fichier musical que joue le rappel.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Prints the pending alerts, one a line, in the order of the list.</source>
        <translation>Affiche les rappels en attente, un par ligne, dans l&apos;ordre de la liste.</translation>
    </message>
    <message>
        <source>Brings the list of alerts to the screen.</source>
        <translation>Affiche la liste des rappels à l&apos;écran.</translation>
    </message>
    <message>
        <source>Opens the Add Alert window.</source>
        <translation>Ouvre la fenêtre «&#xa0;Ajouter un rappel&#xa0;».</translation>
    </message>
    <message>
        <source>Ends the running Chimora, its alerts saved.</source>
        <translation>Arrête le Chimora en cours, ses rappels enregistrés.</translation>
    </message>
    <message>
        <source>Prints this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Prints Chimora&apos;s version.</source>
        <translation>Affiche la version de Chimora.</translation>
    </message>
    <message>
        <source>Chimora keeps one-shot alerts and shows each at its moment. Without options it starts in the system tray.</source>
        <translation>Chimora garde des rappels ponctuels et affiche chacun à son moment. Sans option, il démarre dans la zone de notification.</translation>
    </message>
    <message>
        <source>With --at or --in: the alert&apos;s text; its words are joined by one blank.</source>
        <translation>Avec --at ou --in&#xa0;: le texte du rappel&#xa0;; ses mots sont joints par une espace.</translation>
    </message>
    <message>
        <source>[TEXT...]</source>
        <translation>[TEXTE...]</translation>
    </message>
    <message>
        <source>one command at a time: --at, --in, --list, --show, --new-alert or --quit</source>
        <translation>une seule commande à la fois&#xa0;: --at, --in, --list, --show, --new-alert ou --quit</translation>
    </message>
    <message>
        <source>%1 takes no text: %2</source>
        <translation>%1 ne prend pas de texte&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown argument %1; an alert&apos;s text follows --at WHEN or --in DURATION</source>
        <translation>argument inconnu %1&#xa0;; le texte d&apos;un rappel suit --at MOMENT ou --in DURÉE</translation>
    </message>
    <message>
        <source>%1: further ahead than the year 9999</source>
        <translation>%1&#xa0;: au-delà de l&apos;an 9999</translation>
    </message>
    <message>
        <source>no text for the alert after %1</source>
        <translation>pas de texte pour le rappel après %1</translation>
    </message>
    <message>
        <source>the alert&apos;s text holds a line break, which the alert file cannot keep</source>
        <translation>le texte du rappel contient un saut de ligne, que le fichier des rappels ne peut pas garder</translation>
    </message>
    <message>
        <source>With --at or --in: how the alert comes back after it has fired: never, daily, weekdays, weekly, monthly or yearly.</source>
        <translation>Avec --at ou --in&#xa0;: comment le rappel revient après avoir sonné&#xa0;: never, daily, weekdays, weekly, monthly ou yearly.</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>RÈGLE</translation>
    </message>
    <message>
        <source>%1 goes with --at or --in</source>
        <translation>%1 va avec --at ou --in</translation>
    </message>
    <message>
        <source>--repeat %1: not a rule (never, daily, weekdays, weekly, monthly, yearly)</source>
        <translation>--repeat %1&#xa0;: pas une règle (never, daily, weekdays, weekly, monthly, yearly)</translation>
    </message>
</context>
<context>
    <name>command_runner</name>
    <message>
        <source>the alert&apos;s text is too long</source>
        <translation>le texte du rappel est trop long</translation>
    </message>
    <message>
        <source>Chimora could not be started.</source>
        <translation>Chimora n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Chimora is not running.</source>
        <translation>Chimora n&apos;est pas lancé.</translation>
    </message>
    <message>
        <source>Chimora has saved its alerts but has not ended yet.</source>
        <translation>Chimora a enregistré ses rappels mais ne s&apos;est pas encore arrêté.</translation>
    </message>
    <message>
        <source>the running Chimora gave an answer this one does not understand; it may be another version.</source>
        <translation>le Chimora en cours a donné une réponse que celui-ci ne comprend pas&#xa0;; c&apos;est peut-être une autre version.</translation>
    </message>
</context>
<context>
    <name>duration_text</name>
    <message>
        <source>not a duration (90s, 10m, 1h30m, 2d)</source>
        <translation>pas une durée (90s, 10m, 1h30m, 2d)</translation>
    </message>
    <message>
        <source>a duration of nothing</source>
        <translation>une durée nulle</translation>
    </message>
</context>
<context>
    <name>music_file</name>
    <message>
        <source>no file named</source>
        <translation>aucun fichier indiqué</translation>
    </message>
    <message>
        <source>its name holds a line break, which the alert file cannot keep</source>
        <translation>son nom contient un saut de ligne, que le fichier des rappels ne peut pas garder</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>pas un chemin absolu</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>a folder, not a music file</source>
        <translation>un dossier, pas un fichier musical</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
</context>
<context>
    <name>repeat_texts</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>En semaine</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source> (every day)</source>
        <translation> (quotidien)</translation>
    </message>
    <message>
        <source> (every weekday)</source>
        <translation> (en semaine)</translation>
    </message>
    <message>
        <source> (every week)</source>
        <translation> (hebdomadaire)</translation>
    </message>
    <message>
        <source> (every month)</source>
        <translation> (mensuel)</translation>
    </message>
    <message>
        <source> (every year)</source>
        <translation> (annuel)</translation>
    </message>
</context>
<context>
    <name>when_text</name>
    <message>
        <source>an hour alone needs am or pm (9pm) or minutes (9:00)</source>
        <translation>une heure seule demande am ou pm (9pm) ou des minutes (9:00)</translation>
    </message>
    <message>
        <source>there is no such time of day</source>
        <translation>cette heure n&apos;existe pas</translation>
    </message>
    <message>
        <source>there is no such date</source>
        <translation>cette date n&apos;existe pas</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <translation>ce moment est passé</translation>
    </message>
    <message>
        <source>a date needs a time of day (2026-12-24 18:30)</source>
        <translation>une date demande une heure (2026-12-24 18:30)</translation>
    </message>
    <message>
        <source>not a time of day (9:00, 18:30:15, 9:00 PM, 9pm) or a date and a time (2026-12-24 18:30)</source>
        <translation>ni une heure (9:00, 18:30:15, 9:00 PM, 9pm) ni une date et une heure (2026-12-24 18:30)</translation>
    </message>
</context>
</TS>
