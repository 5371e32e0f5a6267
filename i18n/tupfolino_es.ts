<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de">
<context>
    <name>Coach</name>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Zeile %1 hätte dann %2 × grün und %3 × gelb bekommen, nicht %4 × grün und %5 × gelb.</source>
        <translation>Esta fila no puede ser el código: la fila %1 habría recibido %2 × verde y %3 × amarillo, no %4 × verde y %5 × amarillo.</translation>
    </message>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Der Hinweis hat an Stelle %1 %2 gezeigt.</source>
        <translation>Esta fila no puede ser el código: la pista mostró %2 en la posición %1.</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Rückblick</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>resuelto</translation>
    </message>
    <message>
        <source>Zeile %1: vorher %2, danach %3, konnte der Code sein: %4, schlimmstenfalls %5, bester Zug schlimmstenfalls %6</source>
        <translation>Fila %1: antes %2, después %3, podía ser el código: %4, en el peor caso %5, la mejor jugada en el peor caso %6</translation>
    </message>
    <message>
        <source>Mit bestem Spiel ist jedes Spiel in höchstens 5 Zeilen gelöst.</source>
        <translation>Jugando lo mejor posible, toda partida se resuelve en 5 filas como mucho.</translation>
    </message>
    <message>
        <source>Diese Reihe ist noch nicht voll.</source>
        <translation>Esta fila aún no está completa.</translation>
    </message>
    <message>
        <source>Diese Reihe kann der Code sein.</source>
        <translation>Esta fila puede ser el código.</translation>
    </message>
    <message>
        <source>Im strengen Modus muss jede Reihe der Code sein können.</source>
        <translation>En el modo estricto cada fila tiene que poder ser el código.</translation>
    </message>
    <message numerus="yes">
        <source>%n Codes sind möglich.</source>
        <translation>
            <numerusform>%n código es posible.</numerusform>
            <numerusform>%n códigos son posibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach dem Hinweis: noch 1 möglicher Code.</source>
        <translation>Tras la pista: queda 1 código posible.</translation>
    </message>
    <message numerus="yes">
        <source>Nach dem Hinweis: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>Tras la pista: queda %n código posible.</numerusform>
            <numerusform>Tras la pista: quedan %n códigos posibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach Zeile %1: noch 1 möglicher Code.</source>
        <translation>Tras la fila %1: queda 1 código posible.</translation>
    </message>
    <message numerus="yes">
        <source>Nach Zeile %1: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>Tras la fila %1: queda %n código posible.</numerusform>
            <numerusform>Tras la fila %1: quedan %n códigos posibles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>Denkhilfe</source>
        <translation>Ayudante</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>Komponente &apos;%1&apos; nicht gefunden</source>
        <translation>Componente &apos;%1&apos; no encontrado</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>Spiel Nummer</source>
        <translation>Partida número</translation>
    </message>
    <message>
        <source>Welches Spiel? (1 bis 999999)</source>
        <translation>¿Qué partida? (1 a 999999)</translation>
    </message>
    <message>
        <source>Bitte eine Zahl von 1 bis 999999 eingeben.</source>
        <translation>Introduce un número del 1 al 999999, por favor.</translation>
    </message>
    <message>
        <source>OK. Ich bin bereit. Du bist dran!</source>
        <translation>OK. Ya estoy listo. ¡Te toca!</translation>
    </message>
    <message>
        <source>Ergebnis kopiert.</source>
        <translation>Resultado copiado.</translation>
    </message>
    <message>
        <source>Halt,halt! Die aktulle Zeile ist: %1 Die Zeilennummern stehen links neben den Kreisen!</source>
        <translation>¡Alto, alto! La fila actual es la %1. ¡Los números de fila están a la izquierda de los círculos!</translation>
    </message>
    <message>
        <source>Das Spiel ist vorbei. Wähle &quot;Neues Spiel&quot; im Menü &quot;Spiel&quot;.</source>
        <translation>La partida ha terminado. Elige &quot;Nueva partida&quot; en el menú &quot;Juego&quot;.</translation>
    </message>
    <message>
        <source> Soll ich wirklich die Zeile %1 überprüfen? Du könnstest ja einen Fehler haben(Was du vermutlich auch hast).</source>
        <translation> ¿De verdad compruebo la fila %1? Podrías haberte equivocado (y seguro que sí).</translation>
    </message>
    <message>
        <source>Was??? Du hast tatsächlich gegen mmiicchh gewonnen!!!</source>
        <translation>¿¿¿Qué??? ¡¡¡De verdad me has ganado a mmíí!!!</translation>
    </message>
    <message>
        <source>Entschuligung (Sorry), du hast (was mir sseehhrr leit tut) verloren.</source>
        <translation>Perdona (sorry), has perdido (y lo siento mmuucchhoo).</translation>
    </message>
    <message>
        <source>OK. Es geht Weiter...</source>
        <translation>OK. Seguimos...</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich in die Highscoreliste eingetragen werden?</source>
        <translation>¿De verdad quiere aparecer en la lista de récords?</translation>
    </message>
    <message>
        <source>Die aktive Zeile liegt nicht im richtigen Bereich</source>
        <translation>La fila activa no está en el rango correcto</translation>
    </message>
    <message>
        <source>Sollen die oberen Kreise im Hauptfenster auch eingefärbt werden (es geht auch manuel)?</source>
        <translation>¿Pinto también los círculos de arriba de la ventana principal (también se puede a mano)?</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Deutsch</source>
        <extracomment>The name of your language, written in it, as the menu &quot;Language&quot; lists it beside the others.</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RowBar</name>
    <message numerus="yes">
        <source>Zeile %1: %n gewonnen</source>
        <translation>
            <numerusform>Fila %1: %n victoria</numerusform>
            <numerusform>Fila %1: %n victorias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Aktuelle Zeile: %1</source>
        <translation>Fila actual: %1</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <source>Bitte geben Sie ihren Namen ein.</source>
        <translation>Introduzca su nombre, por favor.</translation>
    </message>
    <message>
        <source>inkognito</source>
        <translation>incógnito</translation>
    </message>
</context>
<context>
    <name>ScoreList</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Tupfolino Tagesrätsel %1</source>
        <translation>Tupfolino Acertijo del día %1</translation>
    </message>
    <message>
        <source>Tupfolino Spiel %1</source>
        <translation>Tupfolino Partida %1</translation>
    </message>
    <message>
        <source> – mit Hinweis</source>
        <translation> – con pista</translation>
    </message>
    <message>
        <source> – mit Denkhilfe</source>
        <translation> – con ayudante</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, und ob der Ordner „platforms“ mit qwindows.dll neben derizi.exe liegt; sonst installiere das Spiel neu.
</source>
        <translation>Comprueba QT_QPA_PLATFORM y si la carpeta «platforms» con qwindows.dll está junto a derizi.exe; si no, vuelve a instalar el juego.
</translation>
    </message>
    <message>
        <source>Tupfolino braucht eine grafische Arbeitsfläche (X11 oder Wayland). Starte das Spiel dort, zum Beispiel aus dem Anwendungsmenü.
</source>
        <translation>Tupfolino necesita un escritorio gráfico (X11 o Wayland). Inicia el juego allí, por ejemplo desde el menú de aplicaciones.
</translation>
    </message>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, DISPLAY und WAYLAND_DISPLAY.
</source>
        <translation>Comprueba QT_QPA_PLATFORM, DISPLAY y WAYLAND_DISPLAY.
</translation>
    </message>
    <message>
        <source>%1 ist nicht gesetzt</source>
        <translation>%1 no está definida</translation>
    </message>
    <message>
        <source>weder %1 noch %2 ist gesetzt</source>
        <translation>ni %1 ni %2 están definidas</translation>
    </message>
    <message>
        <source>derizi: Keine grafische Anzeige: %1.
</source>
        <translation>derizi: No hay pantalla gráfica: %1.
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source> für %1</source>
        <extracomment>Follows &quot;platform plug-in&quot;: the platforms asked for, in quotes and separated by commas.</extracomment>
        <translation> para %1</translation>
    </message>
    <message>
        <source>derizi: Das Spiel kann kein Fenster öffnen: Qt fand kein nutzbares Plattform-Plugin%1. </source>
        <translation>derizi: El juego no puede abrir ninguna ventana: Qt no encontró ningún plugin de plataforma utilizable%1. </translation>
    </message>
    <message>
        <source>Aufruf: derizi [--help | --version | --spiel N]

Tupfolino, ein Farbenrätsel: Finde die vier verborgenen Farben in höchstens neun Zeilen.

  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
      --spiel N  mit dem Spiel Nummer N (1 bis 999999) beginnen

Dazu versteht derizi die üblichen Qt-Optionen, etwa -platform NAME.
</source>
        <extracomment>The options&apos; names are the program&apos;s and stay as they are; the descriptions line up below each other.</extracomment>
        <translation>Uso: derizi [--help | --version | --spiel N]

Tupfolino, un acertijo de colores: encuentra los cuatro colores ocultos en nueve filas como mucho.

  -h, --help     mostrar esta ayuda y salir
  -v, --version  mostrar la versión y salir
      --spiel N  empezar con la partida número N (1 a 999999)

Además, derizi entiende las opciones habituales de Qt, como -platform NOMBRE.
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte eine Zahl von 1 bis 999999 eingeben.
</source>
        <translation>derizi: %1: Indica un número del 1 al 999999.
</translation>
    </message>
    <message>
        <source>derizi: Unbekannte Option „%1“.
</source>
        <translation>derizi: Opción desconocida «%1».
</translation>
    </message>
    <message>
        <source>derizi: Unerwartetes Argument „%1“.
</source>
        <translation>derizi: Argumento inesperado «%1».
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte nur ein Spiel nennen.
</source>
        <translation>derizi: %1: Indica una sola partida.
</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>leer</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>ganz falsch</source>
        <translation>todo mal</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>falscher Platz, richtige Farbe</source>
        <translation>sitio incorrecto, color correcto</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>richtiger Platz, richtige Farbe</source>
        <translation>sitio correcto, color correcto</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>morado</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Highscorliste</source>
        <translation>Lista de récords</translation>
    </message>
    <message>
        <source>Namen</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Niemand</source>
        <translation>Nadie</translation>
    </message>
    <message>
        <source>BitBtn1</source>
        <extracomment>The close button&apos;s caption: the name the window&apos;s designer forgot to replace, kept as it always was.</extracomment>
        <translation>BitBtn1</translation>
    </message>
</context>
<context>
    <name>THilf</name>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Spiel-Beschreibung:                      Bei diesem Spiel macht der Computer durch Zufall eine Farbenreihenfolge (z.b. Rot-Gelb- Blau-Rot) , der Spieler muss versuchen diese Reihenfolge zu erraten.Er hat neun Versuche, es gibt 5 Farben. Die Reihe muss aus</source>
        <extracomment>The rules, in three parts that read as one text: each part may end and the next begin in mid-sentence. The spaces after the heading push the rest onto a line of its own.</extracomment>
        <translation>Descripción del juego:                      En este juego el ordenador elige al azar una secuencia de colores (p. ej. Rojo-Amarillo-Azul-Rojo), y el jugador tiene que intentar adivinar ese orden. Tiene nueve intentos y hay 5 colores. La secuencia tiene que constar de</translation>
    </message>
    <message>
        <source>4 Farben bestehen, es darf die Farbe beliebig oft vorkommen. Nach jedem Versuch wird die eingegebene Lösung Farbe für Farbe mit der Reihe verglichen. Für jede Richtige  (richtiger Platz, richtige Farbe) färbt sich ein Kasten grün, für jede Farbe </source>
        <extracomment>The second of the rules&apos; three parts.</extracomment>
        <translation>4 colores, y un mismo color puede salir tantas veces como quiera. Después de cada intento, la solución introducida se compara color por color con la secuencia. Por cada acierto (sitio correcto, color correcto) una casilla se pone verde; por cada color </translation>
    </message>
    <message>
        <source>die die richtige Farbe, aber die falsche Position hat färbt sich ein Kasten gelb, für jede ganz Falsche färbt sich ein Kasten Rot. Wenn man Hilfe braucht bewegt man den Mauszeiger auf das Bildschirmteil zu dem man Hilfe braucht.</source>
        <extracomment>The last of the rules&apos; three parts.</extracomment>
        <translation>que es correcto pero está en el sitio equivocado, una casilla se pone amarilla, y por cada uno que está todo mal, una casilla se vuelve roja. Quien necesite ayuda mueve el puntero del ratón sobre la parte de la pantalla para la que necesita ayuda.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TInfof</name>
    <message>
        <source>Bild: ein kleines Spielbrett mit bunten Kreisen</source>
        <translation>Imagen: un pequeño tablero con círculos de colores</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>von Quorvant</source>
        <translation>de Quorvant</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Programmierung: Henrike Lassberg                                                  Design: Jonte Wiesmahl                                                            Ton: Mirela Ostkamp</source>
        <extracomment>Each role&apos;s line is padded past the label&apos;s width, so that the next role starts a new line.</extracomment>
        <translation>Programación: Henrike Lassberg                                                  Diseño: Jonte Wiesmahl                                                            Sonido: Mirela Ostkamp</translation>
    </message>
    <message>
        <source>Danke an: Bertold Fennrich</source>
        <translation>Gracias a: Bertold Fennrich</translation>
    </message>
    <message>
        <source>Tel: 000 000</source>
        <extracomment>Short enough to end before the OK button.</extracomment>
        <translation>Tel.: 000 000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht setzen</source>
        <translation>No se pudieron escribir los datos de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>No se pudieron leer los datos de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TStatistik</name>
    <message>
        <source>Die Statistik kann nicht gespeichert werden.</source>
        <translation>No se pueden guardar las estadísticas.</translation>
    </message>
    <message>
        <source>Die Statistik kann nicht gelesen werden.</source>
        <translation>No se pueden leer las estadísticas.</translation>
    </message>
    <message>
        <source>Gespielt: %1</source>
        <translation>Jugadas: %1</translation>
    </message>
    <message>
        <source>Gewonnen: %1</source>
        <translation>Ganadas: %1</translation>
    </message>
    <message>
        <source>Verloren: %1</source>
        <translation>Perdidas: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: %1</source>
        <translation>Abandonadas: %1</translation>
    </message>
    <message>
        <source>Siegquote: %1 %</source>
        <translation>Tasa de victorias: %1 %</translation>
    </message>
    <message>
        <source>Serie: %1</source>
        <translation>Racha: %1</translation>
    </message>
    <message>
        <source>Beste Serie: %1</source>
        <translation>Mejor racha: %1</translation>
    </message>
    <message>
        <source>Tagesserie: %1</source>
        <translation>Racha diaria: %1</translation>
    </message>
    <message>
        <source>Beste Tagesserie: %1</source>
        <translation>Mejor racha diaria: %1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Siege nach Zeile:</source>
        <translation>Victorias por fila:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Statistik wirklich löschen?</source>
        <translation>¿Borrar de verdad las estadísticas?</translation>
    </message>
</context>
<context>
    <name>TTupfolino</name>
    <message>
        <source>Zeile %1, Kreis %2: %3</source>
        <translation>Fila %1, círculo %2: %3</translation>
    </message>
    <message>
        <source>Zeile %1, Kasten %2: %3</source>
        <translation>Fila %1, casilla %2: %3</translation>
    </message>
    <message>
        <source>Wenn man sie ankliegt verben sie sich in der eingestelten Farbe. Aber nur in der aktiven Zeile. Name: Kreise</source>
        <translation>Al hacer clic en ellos se pintan del color elegido. Pero solo en la fila activa. Nombre: Círculos</translation>
    </message>
    <message>
        <source>Hier wird wenn man auf OK klickt die aktive Zeile überprüft. Name: Kasten</source>
        <translation>Aquí se comprueba la fila activa cuando se hace clic en OK. Nombre: Casillas</translation>
    </message>
    <message>
        <source>Zeigt die Zeilennummern. Name Zeilennummern</source>
        <translation>Muestra los números de fila. Nombre: Números de fila</translation>
    </message>
    <message>
        <source>Zeilennummern 1 bis 9</source>
        <translation>Números de fila del 1 al 9</translation>
    </message>
    <message>
        <source>Hier wird die aktuelle Zeile angezeigt. Name: Aktuelle Zeile.</source>
        <translation>Aquí se muestra la fila actual. Nombre: Fila actual.</translation>
    </message>
    <message>
        <source>Lösung %1: %2</source>
        <translation>Solución %1: %2</translation>
    </message>
    <message>
        <source>Wenn man verliert (oder gewinnt ) wird hier die Lösung angezeigt. Name Lösungsfelder</source>
        <translation>Cuando se pierde (o se gana), aquí aparece la solución. Nombre: Casillas de solución</translation>
    </message>
    <message>
        <source>= richtiger Platz, richtige Farbe</source>
        <translation>= sitio correcto, color correcto</translation>
    </message>
    <message>
        <source>= falscher Platz, richtige Farbe</source>
        <translation>= sitio incorrecto, color correcto</translation>
    </message>
    <message>
        <source>= ganz falsch</source>
        <translation>= todo mal</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>G</source>
        <comment>yellow</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>G</source>
        <comment>lime</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <comment>fuchsia</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>Hier kann man die aktive Farbe einstellen. Name Farbeimer.</source>
        <translation>Aquí se elige el color activo. Nombre: Botes de pintura.</translation>
    </message>
    <message>
        <source>Farbe %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wenn man hier drauf klickt werden beim draufklick die Zeilen überprüft. Name OK-Schalter</source>
        <translation>Si se hace clic aquí, al hacer clic se comprueban las filas. Nombre: Botón OK</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Spiel Nummer …</source>
        <translation>Partida número …</translation>
    </message>
    <message>
        <source>Tagesrätsel</source>
        <translation>Acertijo del día</translation>
    </message>
    <message>
        <source>Ergebnis kopieren</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Highscors</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Farbsymbole</source>
        <translation>Símbolos de color</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Como el sistema</translation>
    </message>
    <message>
        <source>Denkhilfe</source>
        <translation>Ayudante</translation>
    </message>
    <message>
        <source>Strenger Modus</source>
        <translation>Modo estricto</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Spiel, wenn schon eine Reihe geprüft ist.</source>
        <translation>Vale desde la próxima partida si ya se ha comprobado una fila.</translation>
    </message>
</context>
<context>
    <name>Topt</name>
    <message>
        <source>Hinweis Position %1: %2</source>
        <translation>Pista, posición %1: %2</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>A C H T U N G: Benutzen sie dieses Hinweisfenster wird die aktive Zeile  um eins nach unten verschoben. </source>
        <translation>A T E N C I Ó N: Si usa esta ventana de pistas, la fila activa baja un puesto. </translation>
    </message>
    <message>
        <source>Klicken Sie den Kreis an zu dem sie die Farbe wissen wollen. Es funktioniert nur wen die aktive Zeile zwischen 6 und 9 liegt.</source>
        <translation>Haga clic en el círculo cuyo color quiere saber. Solo funciona si la fila activa está entre 6 y 9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WinsChart</name>
    <message>
        <source>Siege nach Zeile</source>
        <translation>Victorias por fila</translation>
    </message>
</context>
</TS>
