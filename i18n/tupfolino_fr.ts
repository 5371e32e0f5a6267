<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de">
<context>
    <name>Coach</name>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Zeile %1 hätte dann %2 × grün und %3 × gelb bekommen, nicht %4 × grün und %5 × gelb.</source>
        <translation>Cette ligne ne peut pas être le code&#xa0;: la ligne %1 aurait alors reçu %2 × vert et %3 × jaune, pas %4 × vert et %5 × jaune.</translation>
    </message>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Der Hinweis hat an Stelle %1 %2 gezeigt.</source>
        <translation>Cette ligne ne peut pas être le code&#xa0;: l&apos;indice a montré %2 à la position %1.</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Rückblick</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>résolu</translation>
    </message>
    <message>
        <source>Zeile %1: vorher %2, danach %3, konnte der Code sein: %4, schlimmstenfalls %5, bester Zug schlimmstenfalls %6</source>
        <translation>Ligne %1&#xa0;: avant %2, après %3, pouvait être le code&#xa0;: %4, au pire %5, meilleur coup au pire %6</translation>
    </message>
    <message>
        <source>Mit bestem Spiel ist jedes Spiel in höchstens 5 Zeilen gelöst.</source>
        <translation>En jouant au mieux, toute partie se résout en 5 lignes au plus.</translation>
    </message>
    <message>
        <source>Diese Reihe ist noch nicht voll.</source>
        <translation>Cette ligne n&apos;est pas encore pleine.</translation>
    </message>
    <message>
        <source>Diese Reihe kann der Code sein.</source>
        <translation>Cette ligne peut être le code.</translation>
    </message>
    <message>
        <source>Im strengen Modus muss jede Reihe der Code sein können.</source>
        <translation>En mode strict, chaque ligne doit pouvoir être le code.</translation>
    </message>
    <message numerus="yes">
        <source>%n Codes sind möglich.</source>
        <translation>
            <numerusform>%n code est possible.</numerusform>
            <numerusform>%n codes sont possibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach dem Hinweis: noch 1 möglicher Code.</source>
        <translation>Après l&apos;indice&#xa0;: encore 1 code possible.</translation>
    </message>
    <message numerus="yes">
        <source>Nach dem Hinweis: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>Après l&apos;indice&#xa0;: encore %n code possible.</numerusform>
            <numerusform>Après l&apos;indice&#xa0;: encore %n codes possibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach Zeile %1: noch 1 möglicher Code.</source>
        <translation>Après la ligne %1&#xa0;: encore 1 code possible.</translation>
    </message>
    <message numerus="yes">
        <source>Nach Zeile %1: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>Après la ligne %1&#xa0;: encore %n code possible.</numerusform>
            <numerusform>Après la ligne %1&#xa0;: encore %n codes possibles.</numerusform>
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
        <translation>Composant &apos;%1&apos; introuvable</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>Spiel Nummer</source>
        <translation>Partie numéro</translation>
    </message>
    <message>
        <source>Welches Spiel? (1 bis 999999)</source>
        <translation>Quelle partie&#xa0;? (1 à 999999)</translation>
    </message>
    <message>
        <source>Bitte eine Zahl von 1 bis 999999 eingeben.</source>
        <translation>Merci d&apos;entrer un nombre de 1 à 999999.</translation>
    </message>
    <message>
        <source>OK. Ich bin bereit. Du bist dran!</source>
        <translation>OK. Je suis prêt. À toi de jouer&#xa0;!</translation>
    </message>
    <message>
        <source>Ergebnis kopiert.</source>
        <translation>Résultat copié.</translation>
    </message>
    <message>
        <source>Halt,halt! Die aktulle Zeile ist: %1 Die Zeilennummern stehen links neben den Kreisen!</source>
        <translation>Halte, halte&#xa0;! La ligne actuelle, c&apos;est la %1. Les numéros de ligne sont à gauche des cercles&#xa0;!</translation>
    </message>
    <message>
        <source>Das Spiel ist vorbei. Wähle &quot;Neues Spiel&quot; im Menü &quot;Spiel&quot;.</source>
        <translation>La partie est finie. Choisis «&#xa0;Nouvelle partie&#xa0;» dans le menu «&#xa0;Jeu&#xa0;».</translation>
    </message>
    <message>
        <source> Soll ich wirklich die Zeile %1 überprüfen? Du könnstest ja einen Fehler haben(Was du vermutlich auch hast).</source>
        <translation> Dois-je vraiment vérifier la ligne %1&#xa0;? Tu pourrais bien avoir fait une erreur (ce qui est sans doute le cas).</translation>
    </message>
    <message>
        <source>Was??? Du hast tatsächlich gegen mmiicchh gewonnen!!!</source>
        <translation>Quoi&#xa0;??? Tu as vraiment gagné contre mmooii&#xa0;!!!</translation>
    </message>
    <message>
        <source>Entschuligung (Sorry), du hast (was mir sseehhrr leit tut) verloren.</source>
        <translation>Pardon (sorry), tu as (et j&apos;en suis ttrrèèss désolé) perdu.</translation>
    </message>
    <message>
        <source>OK. Es geht Weiter...</source>
        <translation>OK. On continue...</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich in die Highscoreliste eingetragen werden?</source>
        <translation>Voulez-vous vraiment être inscrit au tableau des meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>Die aktive Zeile liegt nicht im richtigen Bereich</source>
        <translation>La ligne active n&apos;est pas dans la bonne plage</translation>
    </message>
    <message>
        <source>Sollen die oberen Kreise im Hauptfenster auch eingefärbt werden (es geht auch manuel)?</source>
        <translation>Faut-il aussi colorier les cercles du haut de la fenêtre principale (ça marche aussi à la main)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Deutsch</source>
        <extracomment>The name of your language, written in it, as the menu &quot;Language&quot; lists it beside the others.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Non</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RowBar</name>
    <message numerus="yes">
        <source>Zeile %1: %n gewonnen</source>
        <translation>
            <numerusform>Ligne %1&#xa0;: %n victoire</numerusform>
            <numerusform>Ligne %1&#xa0;: %n victoires</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Aktuelle Zeile: %1</source>
        <translation>Ligne actuelle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <source>Bitte geben Sie ihren Namen ein.</source>
        <translation>Veuillez entrer votre nom.</translation>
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
        <translation>&apos;%1&apos; n&apos;est pas une valeur entière valide</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Tupfolino Tagesrätsel %1</source>
        <translation>Tupfolino Énigme du jour %1</translation>
    </message>
    <message>
        <source>Tupfolino Spiel %1</source>
        <translation>Tupfolino Partie %1</translation>
    </message>
    <message>
        <source> – mit Hinweis</source>
        <translation> – avec un indice</translation>
    </message>
    <message>
        <source> – mit Denkhilfe</source>
        <translation> – avec le coach</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, und ob der Ordner „platforms“ mit qwindows.dll neben derizi.exe liegt; sonst installiere das Spiel neu.
</source>
        <translation>Vérifie QT_QPA_PLATFORM, et que le dossier «&#xa0;platforms&#xa0;» avec qwindows.dll se trouve à côté de derizi.exe&#xa0;; sinon, réinstalle le jeu.
</translation>
    </message>
    <message>
        <source>Tupfolino braucht eine grafische Arbeitsfläche (X11 oder Wayland). Starte das Spiel dort, zum Beispiel aus dem Anwendungsmenü.
</source>
        <translation>Tupfolino a besoin d&apos;un bureau graphique (X11 ou Wayland). Lance le jeu depuis ce bureau, par exemple depuis le menu des applications.
</translation>
    </message>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, DISPLAY und WAYLAND_DISPLAY.
</source>
        <translation>Vérifie QT_QPA_PLATFORM, DISPLAY et WAYLAND_DISPLAY.
</translation>
    </message>
    <message>
        <source>%1 ist nicht gesetzt</source>
        <translation>%1 n&apos;est pas défini</translation>
    </message>
    <message>
        <source>weder %1 noch %2 ist gesetzt</source>
        <translation>ni %1 ni %2 n&apos;est défini</translation>
    </message>
    <message>
        <source>derizi: Keine grafische Anzeige: %1.
</source>
        <translation>derizi: pas d&apos;affichage graphique&#xa0;: %1.
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source> für %1</source>
        <extracomment>Follows &quot;platform plug-in&quot;: the platforms asked for, in quotes and separated by commas.</extracomment>
        <translation> pour %1</translation>
    </message>
    <message>
        <source>derizi: Das Spiel kann kein Fenster öffnen: Qt fand kein nutzbares Plattform-Plugin%1. </source>
        <translation>derizi: le jeu ne peut ouvrir aucune fenêtre&#xa0;: Qt n&apos;a trouvé aucun plugin de plateforme utilisable%1. </translation>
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
        <translation>Utilisation&#xa0;: derizi [--help | --version | --spiel N]

Tupfolino, une énigme de couleurs&#xa0;: trouve les quatre couleurs cachées en neuf lignes au plus.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
      --spiel N  commencer par la partie numéro N (1 à 999999)

derizi comprend aussi les options habituelles de Qt, comme -platform NOM.
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte eine Zahl von 1 bis 999999 eingeben.
</source>
        <translation>derizi: %1: merci d&apos;entrer un nombre de 1 à 999999.
</translation>
    </message>
    <message>
        <source>derizi: Unbekannte Option „%1“.
</source>
        <translation>derizi: option inconnue «&#xa0;%1&#xa0;».
</translation>
    </message>
    <message>
        <source>derizi: Unerwartetes Argument „%1“.
</source>
        <translation>derizi: argument inattendu «&#xa0;%1&#xa0;».
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte nur ein Spiel nennen.
</source>
        <translation>derizi: %1&#xa0;: merci de n&apos;indiquer qu&apos;une seule partie.
</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>ganz falsch</source>
        <translation>tout faux</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>falscher Platz, richtige Farbe</source>
        <translation>mauvaise place, bonne couleur</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>richtiger Platz, richtige Farbe</source>
        <translation>bonne place, bonne couleur</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>lilas</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Highscorliste</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Namen</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Niemand</source>
        <translation>Personne</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>Spiel-Beschreibung:                      Bei diesem Spiel macht der Computer durch Zufall eine Farbenreihenfolge (z.b. Rot-Gelb- Blau-Rot) , der Spieler muss versuchen diese Reihenfolge zu erraten.Er hat neun Versuche, es gibt 5 Farben. Die Reihe muss aus</source>
        <extracomment>The rules, in three parts that read as one text: each part may end and the next begin in mid-sentence. The spaces after the heading push the rest onto a line of its own.</extracomment>
        <translation>Description du jeu&#xa0;:                      Dans ce jeu, l&apos;ordinateur tire au hasard une suite de couleurs (p. ex. Rouge-Jaune-Bleu-Rouge), et le joueur doit essayer de deviner cette suite. Il a neuf essais, il y a 5 couleurs. La suite doit se composer de</translation>
    </message>
    <message>
        <source>4 Farben bestehen, es darf die Farbe beliebig oft vorkommen. Nach jedem Versuch wird die eingegebene Lösung Farbe für Farbe mit der Reihe verglichen. Für jede Richtige  (richtiger Platz, richtige Farbe) färbt sich ein Kasten grün, für jede Farbe </source>
        <extracomment>The second of the rules&apos; three parts.</extracomment>
        <translation>4 couleurs, une couleur peut y revenir autant de fois qu&apos;on veut. Après chaque essai, la solution saisie est comparée à la suite, couleur par couleur. Pour chaque bonne (bonne place, bonne couleur), une case devient verte, pour chaque couleur </translation>
    </message>
    <message>
        <source>die die richtige Farbe, aber die falsche Position hat färbt sich ein Kasten gelb, für jede ganz Falsche färbt sich ein Kasten Rot. Wenn man Hilfe braucht bewegt man den Mauszeiger auf das Bildschirmteil zu dem man Hilfe braucht.</source>
        <extracomment>The last of the rules&apos; three parts.</extracomment>
        <translation>qui est la bonne couleur, mais à la mauvaise position, une case devient jaune, pour chaque couleur complètement fausse, une case devient rouge. Si on a besoin d&apos;aide, on place le pointeur de la souris sur la partie de l&apos;écran pour laquelle on a besoin d&apos;aide.</translation>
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
        <translation>Image&#xa0;: un petit plateau de jeu avec des cercles colorés</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>von Quorvant</source>
        <translation>par Quorvant</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Programmierung: Henrike Lassberg                                                  Design: Jonte Wiesmahl                                                            Ton: Mirela Ostkamp</source>
        <extracomment>Each role&apos;s line is padded past the label&apos;s width, so that the next role starts a new line.</extracomment>
        <translation>Programmation&#xa0;: Henrike Lassberg                                                  Design&#xa0;: Jonte Wiesmahl                                                            Son&#xa0;: Mirela Ostkamp</translation>
    </message>
    <message>
        <source>Danke an: Bertold Fennrich</source>
        <translation>Merci à&#xa0;: Bertold Fennrich</translation>
    </message>
    <message>
        <source>Tel: 000 000</source>
        <extracomment>Short enough to end before the OK button.</extracomment>
        <translation>Tél.&#xa0;: 000 000</translation>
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
        <translation>Impossible d&apos;écrire les données de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>Impossible de lire les données de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Type de données non valide pour &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TStatistik</name>
    <message>
        <source>Die Statistik kann nicht gespeichert werden.</source>
        <translation>Impossible d&apos;enregistrer les statistiques.</translation>
    </message>
    <message>
        <source>Die Statistik kann nicht gelesen werden.</source>
        <translation>Impossible de lire les statistiques.</translation>
    </message>
    <message>
        <source>Gespielt: %1</source>
        <translation>Parties jouées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Gewonnen: %1</source>
        <translation>Gagnées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Verloren: %1</source>
        <translation>Perdues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: %1</source>
        <translation>Abandonnées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Siegquote: %1 %</source>
        <translation>Taux de victoire&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Serie: %1</source>
        <translation>Série&#xa0;: %1</translation>
    </message>
    <message>
        <source>Beste Serie: %1</source>
        <translation>Meilleure série&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tagesserie: %1</source>
        <translation>Série quotidienne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Beste Tagesserie: %1</source>
        <translation>Série quotidienne max.&#xa0;: %1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Siege nach Zeile:</source>
        <translation>Victoires par ligne&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Statistik wirklich löschen?</source>
        <translation>Vraiment effacer les statistiques&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TTupfolino</name>
    <message>
        <source>Zeile %1, Kreis %2: %3</source>
        <translation>Ligne %1, cercle %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Zeile %1, Kasten %2: %3</source>
        <translation>Ligne %1, case %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Wenn man sie ankliegt verben sie sich in der eingestelten Farbe. Aber nur in der aktiven Zeile. Name: Kreise</source>
        <translation>Quand on clique dessus, ils prennent la couleur choisie. Mais seulement dans la ligne active. Nom&#xa0;: Cercles</translation>
    </message>
    <message>
        <source>Hier wird wenn man auf OK klickt die aktive Zeile überprüft. Name: Kasten</source>
        <translation>C&apos;est ici que la ligne active est vérifiée quand on clique sur OK. Nom&#xa0;: Cases</translation>
    </message>
    <message>
        <source>Zeigt die Zeilennummern. Name Zeilennummern</source>
        <translation>Affiche les numéros de ligne. Nom&#xa0;: Numéros de ligne</translation>
    </message>
    <message>
        <source>Zeilennummern 1 bis 9</source>
        <translation>Numéros de ligne 1 à 9</translation>
    </message>
    <message>
        <source>Hier wird die aktuelle Zeile angezeigt. Name: Aktuelle Zeile.</source>
        <translation>C&apos;est ici que s&apos;affiche la ligne actuelle. Nom&#xa0;: Ligne actuelle.</translation>
    </message>
    <message>
        <source>Lösung %1: %2</source>
        <translation>Solution %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Wenn man verliert (oder gewinnt ) wird hier die Lösung angezeigt. Name Lösungsfelder</source>
        <translation>Quand on perd (ou qu&apos;on gagne), c&apos;est ici que s&apos;affiche la solution. Nom&#xa0;: Champs de solution</translation>
    </message>
    <message>
        <source>= richtiger Platz, richtige Farbe</source>
        <translation>= bonne place, bonne couleur</translation>
    </message>
    <message>
        <source>= falscher Platz, richtige Farbe</source>
        <translation>= mauvaise place, bonne couleur</translation>
    </message>
    <message>
        <source>= ganz falsch</source>
        <translation>= tout faux</translation>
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
        <translation>J</translation>
    </message>
    <message>
        <source>G</source>
        <comment>lime</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <comment>fuchsia</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>Hier kann man die aktive Farbe einstellen. Name Farbeimer.</source>
        <translation>C&apos;est ici qu&apos;on choisit la couleur active. Nom&#xa0;: Pots de peinture.</translation>
    </message>
    <message>
        <source>Farbe %1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wenn man hier drauf klickt werden beim draufklick die Zeilen überprüft. Name OK-Schalter</source>
        <translation>Quand on clique ici, les lignes sont vérifiées au moment du clic. Nom&#xa0;: Bouton OK</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Spiel Nummer …</source>
        <translation>Partie numéro …</translation>
    </message>
    <message>
        <source>Tagesrätsel</source>
        <translation>Énigme du jour</translation>
    </message>
    <message>
        <source>Ergebnis kopieren</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Highscors</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Farbsymbole</source>
        <translation>Symboles des couleurs</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Denkhilfe</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Strenger Modus</source>
        <translation>Mode strict</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Spiel, wenn schon eine Reihe geprüft ist.</source>
        <translation>S&apos;applique dès la prochaine partie si une ligne a déjà été vérifiée.</translation>
    </message>
</context>
<context>
    <name>Topt</name>
    <message>
        <source>Hinweis Position %1: %2</source>
        <translation>Indice, position %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>A C H T U N G: Benutzen sie dieses Hinweisfenster wird die aktive Zeile  um eins nach unten verschoben. </source>
        <translation>A T T E N T I O N&#xa0;: si vous utilisez cette fenêtre d&apos;indice, la ligne active descend d&apos;un cran. </translation>
    </message>
    <message>
        <source>Klicken Sie den Kreis an zu dem sie die Farbe wissen wollen. Es funktioniert nur wen die aktive Zeile zwischen 6 und 9 liegt.</source>
        <translation>Cliquez sur le cercle dont vous voulez connaître la couleur. Cela ne marche que si la ligne active est entre 6 et 9.</translation>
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
        <translation>Victoires par ligne</translation>
    </message>
</context>
</TS>
