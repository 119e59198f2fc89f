<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>chimora::about_frm</name>
    <message>
        <source>About Chimora</source>
        <translation>Acerca de Chimora</translation>
    </message>
    <message>
        <source>Programmed by:</source>
        <translation>Programado por:</translation>
    </message>
    <message>
        <source>The Chimora team</source>
        <translation>Equipo Chimora</translation>
    </message>
    <message>
        <source>Mail ur Feedbacks to:</source>
        <translation>Envíe sus comentarios a:</translation>
    </message>
    <message>
        <source>Chimora picture</source>
        <translation>Imagen de Chimora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>chimora::add_alert_frm</name>
    <message>
        <source>Add Alert...</source>
        <translation>Añadir recordatorio...</translation>
    </message>
    <message>
        <source>Alert About:</source>
        <translation>Recordar:</translation>
    </message>
    <message>
        <source>Alert About</source>
        <translation>Recordar</translation>
    </message>
    <message>
        <source>Alert date</source>
        <translation>Fecha del recordatorio</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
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
        <translation>AM/PM (mañana/tarde)</translation>
    </message>
    <message>
        <source>Play music</source>
        <translation>Reproducir música</translation>
    </message>
    <message>
        <source>Play music...</source>
        <translation>Música...</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Select The Music File to Play</source>
        <translation>Elija el archivo de música que se reproducirá</translation>
    </message>
    <message>
        <source>This Music File Cannot Be Used: Its Name Holds A Line Break! ! !</source>
        <translation>¡Este archivo de música no se puede usar: su nombre contiene un salto de línea! ! !</translation>
    </message>
    <message>
        <source>Music file %1</source>
        <translation>Archivo de música %1</translation>
    </message>
    <message>
        <source>Please Check The Time! ! !</source>
        <translation>¡Compruebe la hora! ! !</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>De lunes a viernes</translation>
    </message>
    <message>
        <source>The alert came due while it was being edited. Its reminder was shown, and the changes apply from its next time on.</source>
        <translation>El recordatorio venció mientras se editaba. Se mostró, y los cambios se aplican a partir de su próxima vez.</translation>
    </message>
    <message>
        <source>The alert being edited is no longer in the list (it came due, was deleted or was changed elsewhere). The edited alert is added as a new one.</source>
        <translation>El recordatorio que se editaba ya no está en la lista (venció, se eliminó o se cambió en otro lugar). El recordatorio editado se añade como uno nuevo.</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Editar recordatorio...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Ha cambiado en el disco y se vuelve a leer primero.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_file_keeper</name>
    <message>
        <source>The alerts could not be saved to %1: %2</source>
        <translation>No se pudieron guardar los recordatorios en %1: %2</translation>
    </message>
    <message>
        <source>The alert file %1 could not be read: %2

It is left as it is. Alerts added meanwhile are saved to it once it can be read again.</source>
        <translation>No se pudo leer el archivo de recordatorios %1: %2

Se deja tal como está. Los recordatorios añadidos mientras tanto se guardarán en él en cuanto se pueda volver a leer.</translation>
    </message>
    <message>
        <source>Part of the alert file %1 could not be read as it was. The file as it was is kept whole in %2.</source>
        <translation>Una parte del archivo de recordatorios %1 no se pudo leer tal como estaba. El archivo tal como estaba se conserva completo en %2.</translation>
    </message>
    <message>
        <source>The alert file of an earlier Chimora, %1, could not be read: %3

It is left as it is. Chimora keeps your alerts in %2.</source>
        <translation>No se pudo leer el archivo de recordatorios de un Chimora anterior, %1: %3

Se deja tal como está. Chimora guarda sus recordatorios en %2.</translation>
    </message>
    <message>
        <source>The alerts of %1 could not be saved to %2: %3

%1 is left as it is and is read in again at the next start.</source>
        <translation>No se pudieron guardar los recordatorios de %1 en %2: %3

%1 se deja tal como está y se volverá a importar en el próximo inicio.</translation>
    </message>
    <message>
        <source>Some repeat rules in %1 could not be read. The file as it was is kept whole in %2; alerts whose rule was not read fire once.</source>
        <translation>Algunas reglas de repetición de %1 no se pudieron leer. El archivo tal como estaba se conserva completo en %2; los recordatorios cuya regla no se leyó suenan una sola vez.</translation>
    </message>
    <message>
        <source>The repeat rules in %1 could not be read: %2

It is left as it is. Until it can be read, alerts fire once.</source>
        <translation>No se pudieron leer las reglas de repetición de %1: %2

Se deja tal como está. Hasta que se pueda leer, los recordatorios suenan una sola vez.</translation>
    </message>
    <message>
        <source>The alerts of %1 have been read in. From now on Chimora keeps your alerts in
%2

%1 is left as it was and is no longer read.</source>
        <translation>Se han importado los recordatorios de %1. A partir de ahora, Chimora guarda sus recordatorios en
%2

%1 se deja como estaba y ya no se lee.</translation>
    </message>
</context>
<context>
    <name>chimora::alert_list_view</name>
    <message>
        <source>Pending alerts</source>
        <translation>Recordatorios pendientes</translation>
    </message>
    <message>
        <source>Edit Alert...</source>
        <translation>Editar recordatorio...</translation>
    </message>
</context>
<context>
    <name>chimora::alert_moment</name>
    <message>
        <source>%1 at %2</source>
        <comment>date, time of day</comment>
        <translation>%1 a las %2</translation>
    </message>
</context>
<context>
    <name>chimora::alert_table</name>
    <message>
        <source>Alert about: %1 On: %2 At:%3</source>
        <translation>Recordar: %1 El: %2 A las:%3</translation>
    </message>
    <message>
        <source>No More Alerts Can Be Added! ! !</source>
        <translation>¡No se pueden añadir más recordatorios! ! !</translation>
    </message>
</context>
<context>
    <name>chimora::dbus_reminder_notices</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>chimora::main</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Delete Alert</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Add Alert</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add Alert</source>
        <translation>Añadir recordatorio</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Minimize to Systray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Melquist&apos;s Chimora...</source>
        <translation>Chimora de Melquist...</translation>
    </message>
    <message>
        <source>Chimora could not register itself to start when you log on: %1</source>
        <translation>Chimora no pudo registrarse para iniciarse al iniciar sesión: %1</translation>
    </message>
</context>
<context>
    <name>chimora::private_file</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>No copy of it could be kept: %1</source>
        <translation>No se pudo guardar una copia: %1</translation>
    </message>
    <message>
        <source>No copy of it could be kept: too many copies.</source>
        <translation>No se pudo guardar una copia: hay demasiadas copias.</translation>
    </message>
</context>
<context>
    <name>chimora::regular_file</name>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a socket or a device).</source>
        <translation>No es un archivo normal (es una tubería, un socket o un dispositivo).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>chimora::remainder_frm</name>
    <message>
        <source>Chimora reminder</source>
        <translation>Recordatorio de Chimora</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Texto del recordatorio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the reminder and stops its music</source>
        <translation>Cierra el recordatorio y detiene su música</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posponer</translation>
    </message>
    <message>
        <source>Closes the reminder and brings it back after the chosen length</source>
        <translation>Cierra el recordatorio y lo vuelve a mostrar pasado el tiempo elegido</translation>
    </message>
    <message>
        <source>Snooze length</source>
        <translation>Tiempo de aplazamiento</translation>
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
        <translation>Previsto: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n more waiting</source>
        <translation>
            <numerusform>%n más en espera</numerusform>
            <numerusform>%n más en espera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chimora::repeat_file</name>
    <message>
        <source>It changed on disk and is read again first.</source>
        <translation>Ha cambiado en el disco y se vuelve a leer primero.</translation>
    </message>
</context>
<context>
    <name>chimora::startup</name>
    <message>
        <source>Chimora is already running for %1, but it does not answer, so it cannot be brought to the screen.</source>
        <translation>Chimora ya se está ejecutando para %1, pero no responde, así que no se puede mostrar en pantalla.</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Adds an alert at WHEN: a time of day (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), today if still ahead, else tomorrow; or a date and a time (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</source>
        <translation>Añade un recordatorio a la HORA indicada: una hora del día (9:00, 18:30:15, &quot;9:00 PM&quot;, 9pm), hoy si aún no ha pasado, si no mañana; o una fecha y una hora (&quot;2026-12-24 18:30&quot;, &quot;12-24-2026 6:30:00 PM&quot;).</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>HORA</translation>
    </message>
    <message>
        <source>Adds an alert DURATION from now: 90s, 10m, 1h30m, 2d.</source>
        <translation>Añade un recordatorio dentro de DURACIÓN: 90s, 10m, 1h30m, 2d.</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURACIÓN</translation>
    </message>
    <message>
        <source>With --at or --in: the music file the reminder plays.</source>
        <translation>Con --at o --in: el archivo de música que reproduce el recordatorio.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Prints the pending alerts, one a line, in the order of the list.</source>
        <translation>Muestra los recordatorios pendientes, uno por línea, en el orden de la lista.</translation>
    </message>
    <message>
        <source>Brings the list of alerts to the screen.</source>
        <translation>Muestra en pantalla la lista de recordatorios.</translation>
    </message>
    <message>
        <source>Opens the Add Alert window.</source>
        <translation>Abre la ventana «Añadir recordatorio».</translation>
    </message>
    <message>
        <source>Ends the running Chimora, its alerts saved.</source>
        <translation>Cierra el Chimora en ejecución, con sus recordatorios guardados.</translation>
    </message>
    <message>
        <source>Prints this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Prints Chimora&apos;s version.</source>
        <translation>Muestra la versión de Chimora.</translation>
    </message>
    <message>
        <source>Chimora keeps one-shot alerts and shows each at its moment. Without options it starts in the system tray.</source>
        <translation>Chimora guarda recordatorios únicos y muestra cada uno en su momento. Sin opciones, se inicia en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>With --at or --in: the alert&apos;s text; its words are joined by one blank.</source>
        <translation>Con --at o --in: el texto del recordatorio; sus palabras se unen con un espacio.</translation>
    </message>
    <message>
        <source>[TEXT...]</source>
        <translation>[TEXTO...]</translation>
    </message>
    <message>
        <source>one command at a time: --at, --in, --list, --show, --new-alert or --quit</source>
        <translation>una sola orden a la vez: --at, --in, --list, --show, --new-alert o --quit</translation>
    </message>
    <message>
        <source>%1 takes no text: %2</source>
        <translation>%1 no admite texto: %2</translation>
    </message>
    <message>
        <source>unknown argument %1; an alert&apos;s text follows --at WHEN or --in DURATION</source>
        <translation>argumento desconocido %1; el texto de un recordatorio va después de --at HORA o --in DURACIÓN</translation>
    </message>
    <message>
        <source>%1: further ahead than the year 9999</source>
        <translation>%1: más allá del año 9999</translation>
    </message>
    <message>
        <source>no text for the alert after %1</source>
        <translation>no hay texto para el recordatorio después de %1</translation>
    </message>
    <message>
        <source>the alert&apos;s text holds a line break, which the alert file cannot keep</source>
        <translation>el texto del recordatorio contiene un salto de línea, que el archivo de recordatorios no puede guardar</translation>
    </message>
    <message>
        <source>With --at or --in: how the alert comes back after it has fired: never, daily, weekdays, weekly, monthly or yearly.</source>
        <translation>Con --at o --in: cómo vuelve el recordatorio después de sonar: never, daily, weekdays, weekly, monthly o yearly.</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>REGLA</translation>
    </message>
    <message>
        <source>%1 goes with --at or --in</source>
        <translation>%1 va con --at o --in</translation>
    </message>
    <message>
        <source>--repeat %1: not a rule (never, daily, weekdays, weekly, monthly, yearly)</source>
        <translation>--repeat %1: no es una regla (never, daily, weekdays, weekly, monthly, yearly)</translation>
    </message>
</context>
<context>
    <name>command_runner</name>
    <message>
        <source>the alert&apos;s text is too long</source>
        <translation>el texto del recordatorio es demasiado largo</translation>
    </message>
    <message>
        <source>Chimora could not be started.</source>
        <translation>No se pudo iniciar Chimora.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Chimora is not running.</source>
        <translation>Chimora no se está ejecutando.</translation>
    </message>
    <message>
        <source>Chimora has saved its alerts but has not ended yet.</source>
        <translation>Chimora ha guardado sus recordatorios pero aún no se ha cerrado.</translation>
    </message>
    <message>
        <source>the running Chimora gave an answer this one does not understand; it may be another version.</source>
        <translation>el Chimora en ejecución dio una respuesta que este no entiende; puede que sea otra versión.</translation>
    </message>
</context>
<context>
    <name>duration_text</name>
    <message>
        <source>not a duration (90s, 10m, 1h30m, 2d)</source>
        <translation>no es una duración (90s, 10m, 1h30m, 2d)</translation>
    </message>
    <message>
        <source>a duration of nothing</source>
        <translation>una duración nula</translation>
    </message>
</context>
<context>
    <name>music_file</name>
    <message>
        <source>no file named</source>
        <translation>no se indicó ningún archivo</translation>
    </message>
    <message>
        <source>its name holds a line break, which the alert file cannot keep</source>
        <translation>su nombre contiene un salto de línea, que el archivo de recordatorios no puede guardar</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>no es una ruta absoluta</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>a folder, not a music file</source>
        <translation>una carpeta, no un archivo de música</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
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
        <translation>Diario</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Laborables</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source> (every day)</source>
        <translation> (diario)</translation>
    </message>
    <message>
        <source> (every weekday)</source>
        <translation> (laborables)</translation>
    </message>
    <message>
        <source> (every week)</source>
        <translation> (semanal)</translation>
    </message>
    <message>
        <source> (every month)</source>
        <translation> (mensual)</translation>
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
        <translation>una hora sola necesita am o pm (9pm) o minutos (9:00)</translation>
    </message>
    <message>
        <source>there is no such time of day</source>
        <translation>esa hora del día no existe</translation>
    </message>
    <message>
        <source>there is no such date</source>
        <translation>esa fecha no existe</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <translation>ese momento ya ha pasado</translation>
    </message>
    <message>
        <source>a date needs a time of day (2026-12-24 18:30)</source>
        <translation>una fecha necesita una hora del día (2026-12-24 18:30)</translation>
    </message>
    <message>
        <source>not a time of day (9:00, 18:30:15, 9:00 PM, 9pm) or a date and a time (2026-12-24 18:30)</source>
        <translation>no es una hora del día (9:00, 18:30:15, 9:00 PM, 9pm) ni una fecha y una hora (2026-12-24 18:30)</translation>
    </message>
</context>
</TS>
