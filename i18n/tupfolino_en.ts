<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de">
<context>
    <name>Coach</name>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Zeile %1 hätte dann %2 × grün und %3 × gelb bekommen, nicht %4 × grün und %5 × gelb.</source>
        <translation>This row cannot be the code: row %1 would then have got %2 × green and %3 × yellow, not %4 × green and %5 × yellow.</translation>
    </message>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Der Hinweis hat an Stelle %1 %2 gezeigt.</source>
        <translation>This row cannot be the code: the hint showed %2 at position %1.</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Rückblick</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>Zeile %1: vorher %2, danach %3, konnte der Code sein: %4, schlimmstenfalls %5, bester Zug schlimmstenfalls %6</source>
        <translation>Row %1: before %2, after %3, could be the code: %4, worst case %5, best row&apos;s worst case %6</translation>
    </message>
    <message>
        <source>Mit bestem Spiel ist jedes Spiel in höchstens 5 Zeilen gelöst.</source>
        <translation>With best play every game is solved within 5 rows.</translation>
    </message>
    <message>
        <source>Diese Reihe ist noch nicht voll.</source>
        <translation>This row is not full yet.</translation>
    </message>
    <message>
        <source>Diese Reihe kann der Code sein.</source>
        <translation>This row can be the code.</translation>
    </message>
    <message>
        <source>Im strengen Modus muss jede Reihe der Code sein können.</source>
        <translation>In hard mode every row must be one that can be the code.</translation>
    </message>
    <message numerus="yes">
        <source>%n Codes sind möglich.</source>
        <translation>
            <numerusform>%n code is possible.</numerusform>
            <numerusform>%n codes are possible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach dem Hinweis: noch 1 möglicher Code.</source>
        <translation>After the hint: 1 possible code left.</translation>
    </message>
    <message numerus="yes">
        <source>Nach dem Hinweis: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>After the hint: %n possible code left.</numerusform>
            <numerusform>After the hint: %n possible codes left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach Zeile %1: noch 1 möglicher Code.</source>
        <translation>After row %1: 1 possible code left.</translation>
    </message>
    <message numerus="yes">
        <source>Nach Zeile %1: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>After row %1: %n possible code left.</numerusform>
            <numerusform>After row %1: %n possible codes left.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>Denkhilfe</source>
        <translation>Coach</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>Komponente &apos;%1&apos; nicht gefunden</source>
        <translation>Component &apos;%1&apos; not found</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>OK. Ich bin bereit. Du bist dran!</source>
        <translation>OK. I&apos;m ready. Your move!</translation>
    </message>
    <message>
        <source>Halt,halt! Die aktulle Zeile ist: %1 Die Zeilennummern stehen links neben den Kreisen!</source>
        <translation>Hold it, hold it! The current row is %1. The row numbers stand to the left of the circles!</translation>
    </message>
    <message>
        <source>Das Spiel ist vorbei. Wähle &quot;Neues Spiel&quot; im Menü &quot;Spiel&quot;.</source>
        <translation>The game is over. Choose &quot;New Game&quot; in the &quot;Game&quot; menu.</translation>
    </message>
    <message>
        <source> Soll ich wirklich die Zeile %1 überprüfen? Du könnstest ja einen Fehler haben(Was du vermutlich auch hast).</source>
        <translation>Shall I really check row %1? You might have made a mistake (which you probably have).</translation>
    </message>
    <message>
        <source>Was??? Du hast tatsächlich gegen mmiicchh gewonnen!!!</source>
        <translation>What??? You actually beat mmee!!!</translation>
    </message>
    <message>
        <source>Entschuligung (Sorry), du hast (was mir sseehhrr leit tut) verloren.</source>
        <translation>Apologies (sorry), you have lost (which I am vveerryy sorry about).</translation>
    </message>
    <message>
        <source>OK. Es geht Weiter...</source>
        <translation>OK. On we go...</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich in die Highscoreliste eingetragen werden?</source>
        <translation>Do you really want to be entered in the high-score list?</translation>
    </message>
    <message>
        <source>Die aktive Zeile liegt nicht im richtigen Bereich</source>
        <translation>The active row is not in the right range</translation>
    </message>
    <message>
        <source>Sollen die oberen Kreise im Hauptfenster auch eingefärbt werden (es geht auch manuel)?</source>
        <translation>Shall the circles at the top of the main window be coloured too (you can also do it by hand)?</translation>
    </message>
    <message>
        <source>Spiel Nummer</source>
        <translation>Game Number</translation>
    </message>
    <message>
        <source>Welches Spiel? (1 bis 999999)</source>
        <translation>Which game? (1 to 999999)</translation>
    </message>
    <message>
        <source>Bitte eine Zahl von 1 bis 999999 eingeben.</source>
        <translation>Please enter a number from 1 to 999999.</translation>
    </message>
    <message>
        <source>Ergebnis kopiert.</source>
        <translation>Result copied.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Deutsch</source>
        <extracomment>The name of your language, written in it, as the menu &quot;Language&quot; lists it beside the others.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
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
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RowBar</name>
    <message numerus="yes">
        <source>Zeile %1: %n gewonnen</source>
        <translation>
            <numerusform>Row %1: %n win</numerusform>
            <numerusform>Row %1: %n wins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Aktuelle Zeile: %1</source>
        <translation>Current row: %1</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <source>Bitte geben Sie ihren Namen ein.</source>
        <translation>Please enter your name.</translation>
    </message>
    <message>
        <source>inkognito</source>
        <translation>incognito</translation>
    </message>
</context>
<context>
    <name>ScoreList</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Tupfolino Tagesrätsel %1</source>
        <translation>Tupfolino Daily Puzzle %1</translation>
    </message>
    <message>
        <source>Tupfolino Spiel %1</source>
        <translation>Tupfolino Game %1</translation>
    </message>
    <message>
        <source> – mit Hinweis</source>
        <translation> – with a hint</translation>
    </message>
    <message>
        <source> – mit Denkhilfe</source>
        <translation> – with coach</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, und ob der Ordner „platforms“ mit qwindows.dll neben derizi.exe liegt; sonst installiere das Spiel neu.
</source>
        <translation>Check QT_QPA_PLATFORM, and whether the folder “platforms” with qwindows.dll lies beside derizi.exe; otherwise install the game again.
</translation>
    </message>
    <message>
        <source>Tupfolino braucht eine grafische Arbeitsfläche (X11 oder Wayland). Starte das Spiel dort, zum Beispiel aus dem Anwendungsmenü.
</source>
        <translation>Tupfolino needs a graphical desktop (X11 or Wayland). Start the game there, for example from the applications menu.
</translation>
    </message>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, DISPLAY und WAYLAND_DISPLAY.
</source>
        <translation>Check QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY.
</translation>
    </message>
    <message>
        <source>%1 ist nicht gesetzt</source>
        <translation>%1 is not set</translation>
    </message>
    <message>
        <source>weder %1 noch %2 ist gesetzt</source>
        <translation>neither %1 nor %2 is set</translation>
    </message>
    <message>
        <source>derizi: Keine grafische Anzeige: %1.
</source>
        <translation>derizi: No graphical display: %1.
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source> für %1</source>
        <extracomment>Follows &quot;platform plug-in&quot;: the platforms asked for, in quotes and separated by commas.</extracomment>
        <translation> for %1</translation>
    </message>
    <message>
        <source>derizi: Das Spiel kann kein Fenster öffnen: Qt fand kein nutzbares Plattform-Plugin%1. </source>
        <translation>derizi: The game cannot open a window: Qt found no usable platform plug-in%1. </translation>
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
        <translation>Usage: derizi [--help | --version | --spiel N]

Tupfolino, a colour puzzle: find the four hidden colours in nine rows at most.

  -h, --help     show this help and quit
  -v, --version  show the version and quit
      --spiel N  start with game number N (1 to 999999)

derizi also understands Qt&apos;s usual options, such as -platform NAME.
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte eine Zahl von 1 bis 999999 eingeben.
</source>
        <translation>derizi: %1: Please give a number from 1 to 999999.
</translation>
    </message>
    <message>
        <source>derizi: Unbekannte Option „%1“.
</source>
        <translation>derizi: Unknown option “%1”.
</translation>
    </message>
    <message>
        <source>derizi: Unerwartetes Argument „%1“.
</source>
        <translation>derizi: Unexpected argument “%1”.
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte nur ein Spiel nennen.
</source>
        <translation>derizi: %1: Please name one game only.
</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>ganz falsch</source>
        <translation>all wrong</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>falscher Platz, richtige Farbe</source>
        <translation>wrong place, right colour</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>richtiger Platz, richtige Farbe</source>
        <translation>right place, right colour</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>purple</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Highscorliste</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Namen</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Niemand</source>
        <translation>Nobody</translation>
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
        <translation>Help</translation>
    </message>
    <message>
        <source>Spiel-Beschreibung:                      Bei diesem Spiel macht der Computer durch Zufall eine Farbenreihenfolge (z.b. Rot-Gelb- Blau-Rot) , der Spieler muss versuchen diese Reihenfolge zu erraten.Er hat neun Versuche, es gibt 5 Farben. Die Reihe muss aus</source>
        <extracomment>The rules, in three parts that read as one text: each part may end and the next begin in mid-sentence. The spaces after the heading push the rest onto a line of its own.</extracomment>
        <translation>Game description:                      In this game the computer picks a random order of colours (e.g. Red-Yellow-Blue-Red), and the player has to try to guess that order. There are nine tries and 5 colours. The row has to be made up of</translation>
    </message>
    <message>
        <source>4 Farben bestehen, es darf die Farbe beliebig oft vorkommen. Nach jedem Versuch wird die eingegebene Lösung Farbe für Farbe mit der Reihe verglichen. Für jede Richtige  (richtiger Platz, richtige Farbe) färbt sich ein Kasten grün, für jede Farbe </source>
        <extracomment>The second of the rules&apos; three parts.</extracomment>
        <translation>4 colours, and any colour may come up as often as you like. After each try the solution you entered is compared with the row colour by colour. For every right one (right place, right colour) a box turns green, for every colour </translation>
    </message>
    <message>
        <source>die die richtige Farbe, aber die falsche Position hat färbt sich ein Kasten gelb, für jede ganz Falsche färbt sich ein Kasten Rot. Wenn man Hilfe braucht bewegt man den Mauszeiger auf das Bildschirmteil zu dem man Hilfe braucht.</source>
        <extracomment>The last of the rules&apos; three parts.</extracomment>
        <translation>that is the right colour but in the wrong position a box turns yellow, and for every one that is all wrong a box turns red. If you need help, move the mouse pointer onto the part of the screen you need help with.</translation>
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
        <translation>Picture: a small game board with colourful circles</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>von Quorvant</source>
        <translation>by Quorvant</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Programmierung: Henrike Lassberg                                                  Design: Jonte Wiesmahl                                                            Ton: Mirela Ostkamp</source>
        <extracomment>Each role&apos;s line is padded past the label&apos;s width, so that the next role starts a new line.</extracomment>
        <translation>Programming: Henrike Lassberg                                                  Design: Jonte Wiesmahl                                                            Sound: Mirela Ostkamp</translation>
    </message>
    <message>
        <source>Danke an: Bertold Fennrich</source>
        <translation>Thanks to: Bertold Fennrich</translation>
    </message>
    <message>
        <source>Tel: 000 000</source>
        <extracomment>Short enough to end before the OK button.</extracomment>
        <translation>Phone: 000 000</translation>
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
        <translation>Could not set data for &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>Could not get data for &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Invalid data type for &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TStatistik</name>
    <message>
        <source>Gespielt: %1</source>
        <translation>Played: %1</translation>
    </message>
    <message>
        <source>Gewonnen: %1</source>
        <translation>Won: %1</translation>
    </message>
    <message>
        <source>Verloren: %1</source>
        <translation>Lost: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: %1</source>
        <translation>Abandoned: %1</translation>
    </message>
    <message>
        <source>Siegquote: %1 %</source>
        <translation>Win rate: %1%</translation>
    </message>
    <message>
        <source>Serie: %1</source>
        <translation>Streak: %1</translation>
    </message>
    <message>
        <source>Beste Serie: %1</source>
        <translation>Best streak: %1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Siege nach Zeile:</source>
        <translation>Wins by row:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Statistik wirklich löschen?</source>
        <translation>Really clear the statistics?</translation>
    </message>
    <message>
        <source>Die Statistik kann nicht gespeichert werden.</source>
        <translation>The statistics cannot be saved.</translation>
    </message>
    <message>
        <source>Die Statistik kann nicht gelesen werden.</source>
        <translation>The statistics cannot be read.</translation>
    </message>
    <message>
        <source>Tagesserie: %1</source>
        <translation>Daily streak: %1</translation>
    </message>
    <message>
        <source>Beste Tagesserie: %1</source>
        <translation>Best daily streak: %1</translation>
    </message>
</context>
<context>
    <name>TTupfolino</name>
    <message>
        <source>Zeile %1, Kreis %2: %3</source>
        <translation>Row %1, circle %2: %3</translation>
    </message>
    <message>
        <source>Zeile %1, Kasten %2: %3</source>
        <translation>Row %1, box %2: %3</translation>
    </message>
    <message>
        <source>Wenn man sie ankliegt verben sie sich in der eingestelten Farbe. Aber nur in der aktiven Zeile. Name: Kreise</source>
        <translation>Click one and it takes on the chosen colour. But only in the active row. Name: Circles</translation>
    </message>
    <message>
        <source>Hier wird wenn man auf OK klickt die aktive Zeile überprüft. Name: Kasten</source>
        <translation>When you click OK, this is where the active row gets checked. Name: Boxes</translation>
    </message>
    <message>
        <source>Zeigt die Zeilennummern. Name Zeilennummern</source>
        <translation>Shows the row numbers. Name: Row numbers</translation>
    </message>
    <message>
        <source>Zeilennummern 1 bis 9</source>
        <translation>Row numbers 1 to 9</translation>
    </message>
    <message>
        <source>Hier wird die aktuelle Zeile angezeigt. Name: Aktuelle Zeile.</source>
        <translation>Shows the current row. Name: Current row.</translation>
    </message>
    <message>
        <source>Lösung %1: %2</source>
        <translation>Solution %1: %2</translation>
    </message>
    <message>
        <source>Wenn man verliert (oder gewinnt ) wird hier die Lösung angezeigt. Name Lösungsfelder</source>
        <translation>When you lose (or win), the solution is shown here. Name: Solution fields</translation>
    </message>
    <message>
        <source>= richtiger Platz, richtige Farbe</source>
        <translation>= right place, right colour</translation>
    </message>
    <message>
        <source>= falscher Platz, richtige Farbe</source>
        <translation>= wrong place, right colour</translation>
    </message>
    <message>
        <source>= ganz falsch</source>
        <translation>= all wrong</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>B</source>
        <comment>blue</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>G</source>
        <comment>yellow</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>G</source>
        <comment>lime</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>L</source>
        <comment>fuchsia</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Hier kann man die aktive Farbe einstellen. Name Farbeimer.</source>
        <translation>Choose the active colour here. Name: Paint pots.</translation>
    </message>
    <message>
        <source>Farbe %1</source>
        <translation>Colour %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wenn man hier drauf klickt werden beim draufklick die Zeilen überprüft. Name OK-Schalter</source>
        <translation>Click here and, on clicking, the rows get checked. Name: OK button</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Highscors</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Farbsymbole</source>
        <translation>Colour Symbols</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Same as the System</translation>
    </message>
    <message>
        <source>Spiel Nummer …</source>
        <translation>Game Number …</translation>
    </message>
    <message>
        <source>Tagesrätsel</source>
        <translation>Daily Puzzle</translation>
    </message>
    <message>
        <source>Ergebnis kopieren</source>
        <translation>Copy Result</translation>
    </message>
    <message>
        <source>Denkhilfe</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Strenger Modus</source>
        <translation>Hard Mode</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Spiel, wenn schon eine Reihe geprüft ist.</source>
        <translation>Applies from the next game once a row has been checked.</translation>
    </message>
</context>
<context>
    <name>Topt</name>
    <message>
        <source>Hinweis Position %1: %2</source>
        <translation>Hint position %1: %2</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>A C H T U N G: Benutzen sie dieses Hinweisfenster wird die aktive Zeile  um eins nach unten verschoben. </source>
        <translation>W A R N I N G: Using this hint window moves the active row down by one.</translation>
    </message>
    <message>
        <source>Klicken Sie den Kreis an zu dem sie die Farbe wissen wollen. Es funktioniert nur wen die aktive Zeile zwischen 6 und 9 liegt.</source>
        <translation>Click the circle whose colour you want to know. It only works while the active row is between 6 and 9.</translation>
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
        <translation>Wins by row</translation>
    </message>
</context>
</TS>
