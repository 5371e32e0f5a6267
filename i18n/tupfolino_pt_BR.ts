<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de">
<context>
    <name>Coach</name>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Zeile %1 hätte dann %2 × grün und %3 × gelb bekommen, nicht %4 × grün und %5 × gelb.</source>
        <translation>Esta linha não pode ser o código: a linha %1 teria recebido %2 × verde e %3 × amarelo, e não %4 × verde e %5 × amarelo.</translation>
    </message>
    <message>
        <source>Diese Reihe kann nicht der Code sein: Der Hinweis hat an Stelle %1 %2 gezeigt.</source>
        <translation>Esta linha não pode ser o código: a dica mostrou %2 na posição %1.</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Rückblick</source>
        <translation>Retrospectiva</translation>
    </message>
    <message>
        <source>gelöst</source>
        <translation>resolvido</translation>
    </message>
    <message>
        <source>Zeile %1: vorher %2, danach %3, konnte der Code sein: %4, schlimmstenfalls %5, bester Zug schlimmstenfalls %6</source>
        <translation>Linha %1: antes %2, depois %3, podia ser o código: %4, no pior caso %5, melhor jogada no pior caso %6</translation>
    </message>
    <message>
        <source>Mit bestem Spiel ist jedes Spiel in höchstens 5 Zeilen gelöst.</source>
        <translation>Jogando da melhor forma, todo jogo se resolve em no máximo 5 linhas.</translation>
    </message>
    <message>
        <source>Diese Reihe ist noch nicht voll.</source>
        <translation>Esta linha ainda não está completa.</translation>
    </message>
    <message>
        <source>Diese Reihe kann der Code sein.</source>
        <translation>Esta linha pode ser o código.</translation>
    </message>
    <message>
        <source>Im strengen Modus muss jede Reihe der Code sein können.</source>
        <translation>No modo rigoroso, toda linha tem que poder ser o código.</translation>
    </message>
    <message numerus="yes">
        <source>%n Codes sind möglich.</source>
        <translation>
            <numerusform>%n código possível.</numerusform>
            <numerusform>%n códigos possíveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach dem Hinweis: noch 1 möglicher Code.</source>
        <translation>Depois da dica: resta 1 código possível.</translation>
    </message>
    <message numerus="yes">
        <source>Nach dem Hinweis: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>Depois da dica: restam %n códigos possíveis.</numerusform>
            <numerusform>Depois da dica: restam %n códigos possíveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nach Zeile %1: noch 1 möglicher Code.</source>
        <translation>Depois da linha %1: resta 1 código possível.</translation>
    </message>
    <message numerus="yes">
        <source>Nach Zeile %1: noch %n mögliche Codes.</source>
        <translation>
            <numerusform>Depois da linha %1: restam %n códigos possíveis.</numerusform>
            <numerusform>Depois da linha %1: restam %n códigos possíveis.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>Denkhilfe</source>
        <translation>Ajudante</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>Komponente &apos;%1&apos; nicht gefunden</source>
        <translation>Componente &apos;%1&apos; não encontrado</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>Spiel Nummer</source>
        <translation>Jogo número</translation>
    </message>
    <message>
        <source>Welches Spiel? (1 bis 999999)</source>
        <translation>Qual jogo? (1 a 999999)</translation>
    </message>
    <message>
        <source>Bitte eine Zahl von 1 bis 999999 eingeben.</source>
        <translation>Digite um número de 1 a 999999, por favor.</translation>
    </message>
    <message>
        <source>OK. Ich bin bereit. Du bist dran!</source>
        <translation>OK. Estou pronto. Agora é com você!</translation>
    </message>
    <message>
        <source>Ergebnis kopiert.</source>
        <translation>Resultado copiado.</translation>
    </message>
    <message>
        <source>Halt,halt! Die aktulle Zeile ist: %1 Die Zeilennummern stehen links neben den Kreisen!</source>
        <translation>Epa, epa! A linha atual é a %1. Os números das linhas ficam à esquerda dos círculos!</translation>
    </message>
    <message>
        <source>Das Spiel ist vorbei. Wähle &quot;Neues Spiel&quot; im Menü &quot;Spiel&quot;.</source>
        <translation>O jogo acabou. Escolha &quot;Novo jogo&quot; no menu &quot;Jogo&quot;.</translation>
    </message>
    <message>
        <source> Soll ich wirklich die Zeile %1 überprüfen? Du könnstest ja einen Fehler haben(Was du vermutlich auch hast).</source>
        <translation> Confiro mesmo a linha %1? Você pode ter errado alguma coisa (e é bem provável que tenha).</translation>
    </message>
    <message>
        <source>Was??? Du hast tatsächlich gegen mmiicchh gewonnen!!!</source>
        <translation>O quê??? Você ganhou mesmo de mmiimm!!!</translation>
    </message>
    <message>
        <source>Entschuligung (Sorry), du hast (was mir sseehhrr leit tut) verloren.</source>
        <translation>Desculpa (foi mal), você perdeu (e eu sinto mmuuiittoo por isso).</translation>
    </message>
    <message>
        <source>OK. Es geht Weiter...</source>
        <translation>OK. Bora continuar...</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich in die Highscoreliste eingetragen werden?</source>
        <translation>Quer mesmo entrar na lista de recordes?</translation>
    </message>
    <message>
        <source>Die aktive Zeile liegt nicht im richtigen Bereich</source>
        <translation>A linha ativa não está no intervalo certo</translation>
    </message>
    <message>
        <source>Sollen die oberen Kreise im Hauptfenster auch eingefärbt werden (es geht auch manuel)?</source>
        <translation>Pinto também os círculos de cima da janela principal (dá para fazer à mão também)?</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Deutsch</source>
        <extracomment>The name of your language, written in it, as the menu &quot;Language&quot; lists it beside the others.</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmação</translation>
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
            <numerusform>Vitórias na linha %1: %n</numerusform>
            <numerusform>Vitórias na linha %1: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Aktuelle Zeile: %1</source>
        <translation>Linha atual: %1</translation>
    </message>
</context>
<context>
    <name>ScoreEntry</name>
    <message>
        <source>Bitte geben Sie ihren Namen ein.</source>
        <translation>Digite seu nome, por favor.</translation>
    </message>
    <message>
        <source>inkognito</source>
        <translation>anônimo</translation>
    </message>
</context>
<context>
    <name>ScoreList</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Tupfolino Tagesrätsel %1</source>
        <translation>Tupfolino Enigma do dia %1</translation>
    </message>
    <message>
        <source>Tupfolino Spiel %1</source>
        <translation>Tupfolino Jogo %1</translation>
    </message>
    <message>
        <source> – mit Hinweis</source>
        <translation> – com dica</translation>
    </message>
    <message>
        <source> – mit Denkhilfe</source>
        <translation> – com ajudante</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, und ob der Ordner „platforms“ mit qwindows.dll neben derizi.exe liegt; sonst installiere das Spiel neu.
</source>
        <translation>Verifique QT_QPA_PLATFORM e se a pasta “platforms” com qwindows.dll está ao lado de derizi.exe; se não estiver, reinstale o jogo.
</translation>
    </message>
    <message>
        <source>Tupfolino braucht eine grafische Arbeitsfläche (X11 oder Wayland). Starte das Spiel dort, zum Beispiel aus dem Anwendungsmenü.
</source>
        <translation>O Tupfolino precisa de um ambiente gráfico (X11 ou Wayland). Abra o jogo nele, por exemplo pelo menu de aplicativos.
</translation>
    </message>
    <message>
        <source>Prüfe QT_QPA_PLATFORM, DISPLAY und WAYLAND_DISPLAY.
</source>
        <translation>Verifique QT_QPA_PLATFORM, DISPLAY e WAYLAND_DISPLAY.
</translation>
    </message>
    <message>
        <source>%1 ist nicht gesetzt</source>
        <translation>%1 não está definida</translation>
    </message>
    <message>
        <source>weder %1 noch %2 ist gesetzt</source>
        <translation>nem %1 nem %2 estão definidas</translation>
    </message>
    <message>
        <source>derizi: Keine grafische Anzeige: %1.
</source>
        <translation>derizi: Nenhuma tela gráfica: %1.
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source> für %1</source>
        <extracomment>Follows &quot;platform plug-in&quot;: the platforms asked for, in quotes and separated by commas.</extracomment>
        <translation> para %1</translation>
    </message>
    <message>
        <source>derizi: Das Spiel kann kein Fenster öffnen: Qt fand kein nutzbares Plattform-Plugin%1. </source>
        <translation>derizi: O jogo não consegue abrir uma janela: o Qt não encontrou nenhum plugin de plataforma utilizável%1. </translation>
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

Tupfolino, um quebra-cabeça de cores: descubra as quatro cores escondidas em no máximo nove linhas.

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai
      --spiel N  começa com o jogo número N (1 a 999999)

O derizi também entende as opções usuais do Qt, como -platform NOME.
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte eine Zahl von 1 bis 999999 eingeben.
</source>
        <translation>derizi: %1: Informe um número de 1 a 999999.
</translation>
    </message>
    <message>
        <source>derizi: Unbekannte Option „%1“.
</source>
        <translation>derizi: Opção desconhecida “%1”.
</translation>
    </message>
    <message>
        <source>derizi: Unerwartetes Argument „%1“.
</source>
        <translation>derizi: Argumento inesperado “%1”.
</translation>
    </message>
    <message>
        <source>derizi: %1: Bitte nur ein Spiel nennen.
</source>
        <translation>derizi: %1: Informe só um jogo.
</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>leer</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>ganz falsch</source>
        <translation>tudo errado</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>falscher Platz, richtige Farbe</source>
        <translation>lugar errado, cor certa</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>richtiger Platz, richtige Farbe</source>
        <translation>lugar certo, cor certa</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>roxo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Highscorliste</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Namen</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Niemand</source>
        <translation>Ninguém</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Spiel-Beschreibung:                      Bei diesem Spiel macht der Computer durch Zufall eine Farbenreihenfolge (z.b. Rot-Gelb- Blau-Rot) , der Spieler muss versuchen diese Reihenfolge zu erraten.Er hat neun Versuche, es gibt 5 Farben. Die Reihe muss aus</source>
        <extracomment>The rules, in three parts that read as one text: each part may end and the next begin in mid-sentence. The spaces after the heading push the rest onto a line of its own.</extracomment>
        <translation>Descrição do jogo:                      Neste jogo o computador sorteia uma sequência de cores (por ex. Vermelho-Amarelo-Azul-Vermelho), e o jogador tem que tentar adivinhar essa ordem. São nove tentativas e 5 cores. A sequência tem</translation>
    </message>
    <message>
        <source>4 Farben bestehen, es darf die Farbe beliebig oft vorkommen. Nach jedem Versuch wird die eingegebene Lösung Farbe für Farbe mit der Reihe verglichen. Für jede Richtige  (richtiger Platz, richtige Farbe) färbt sich ein Kasten grün, für jede Farbe </source>
        <extracomment>The second of the rules&apos; three parts.</extracomment>
        <translation>4 cores, e a mesma cor pode aparecer quantas vezes quiser. Depois de cada tentativa, a solução que você montou é comparada com a sequência, cor por cor. Para cada acerto (lugar certo, cor certa) um quadrado fica verde; para cada cor </translation>
    </message>
    <message>
        <source>die die richtige Farbe, aber die falsche Position hat färbt sich ein Kasten gelb, für jede ganz Falsche färbt sich ein Kasten Rot. Wenn man Hilfe braucht bewegt man den Mauszeiger auf das Bildschirmteil zu dem man Hilfe braucht.</source>
        <extracomment>The last of the rules&apos; three parts.</extracomment>
        <translation>que está certa, mas no lugar errado, um quadrado fica amarelo, e para cada cor totalmente errada, um quadrado fica vermelho. Se precisar de ajuda, leve o ponteiro do mouse até a parte da tela em que precisa de ajuda.</translation>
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
        <translation>Imagem: um pequeno tabuleiro com círculos coloridos</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>von Quorvant</source>
        <translation>por Quorvant</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Programmierung: Henrike Lassberg                                                  Design: Jonte Wiesmahl                                                            Ton: Mirela Ostkamp</source>
        <extracomment>Each role&apos;s line is padded past the label&apos;s width, so that the next role starts a new line.</extracomment>
        <translation>Programação: Henrike Lassberg                                                  Design: Jonte Wiesmahl                                                            Som: Mirela Ostkamp</translation>
    </message>
    <message>
        <source>Danke an: Bertold Fennrich</source>
        <translation>Agradecimentos: Bertold Fennrich</translation>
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
        <translation>Não foi possível gravar os dados de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>Não foi possível ler os dados de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TStatistik</name>
    <message>
        <source>Die Statistik kann nicht gespeichert werden.</source>
        <translation>Não é possível salvar as estatísticas.</translation>
    </message>
    <message>
        <source>Die Statistik kann nicht gelesen werden.</source>
        <translation>Não é possível ler as estatísticas.</translation>
    </message>
    <message>
        <source>Gespielt: %1</source>
        <translation>Jogos: %1</translation>
    </message>
    <message>
        <source>Gewonnen: %1</source>
        <translation>Vitórias: %1</translation>
    </message>
    <message>
        <source>Verloren: %1</source>
        <translation>Derrotas: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: %1</source>
        <translation>Abandonados: %1</translation>
    </message>
    <message>
        <source>Siegquote: %1 %</source>
        <translation>Aproveitamento: %1%</translation>
    </message>
    <message>
        <source>Serie: %1</source>
        <translation>Sequência: %1</translation>
    </message>
    <message>
        <source>Beste Serie: %1</source>
        <translation>Melhor sequência: %1</translation>
    </message>
    <message>
        <source>Tagesserie: %1</source>
        <translation>Sequência diária: %1</translation>
    </message>
    <message>
        <source>Beste Tagesserie: %1</source>
        <translation>Melhor sequência diária: %1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Siege nach Zeile:</source>
        <translation>Vitórias por linha:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Statistik wirklich löschen?</source>
        <translation>Apagar mesmo as estatísticas?</translation>
    </message>
</context>
<context>
    <name>TTupfolino</name>
    <message>
        <source>Zeile %1, Kreis %2: %3</source>
        <translation>Linha %1, círculo %2: %3</translation>
    </message>
    <message>
        <source>Zeile %1, Kasten %2: %3</source>
        <translation>Linha %1, quadrado %2: %3</translation>
    </message>
    <message>
        <source>Wenn man sie ankliegt verben sie sich in der eingestelten Farbe. Aber nur in der aktiven Zeile. Name: Kreise</source>
        <translation>Clicando neles, eles ficam da cor escolhida. Mas só na linha ativa. Nome: Círculos</translation>
    </message>
    <message>
        <source>Hier wird wenn man auf OK klickt die aktive Zeile überprüft. Name: Kasten</source>
        <translation>Aqui a linha ativa é conferida quando se clica em OK. Nome: Quadrados</translation>
    </message>
    <message>
        <source>Zeigt die Zeilennummern. Name Zeilennummern</source>
        <translation>Mostra os números das linhas. Nome: Números das linhas</translation>
    </message>
    <message>
        <source>Zeilennummern 1 bis 9</source>
        <translation>Números das linhas de 1 a 9</translation>
    </message>
    <message>
        <source>Hier wird die aktuelle Zeile angezeigt. Name: Aktuelle Zeile.</source>
        <translation>Aqui aparece a linha atual. Nome: Linha atual.</translation>
    </message>
    <message>
        <source>Lösung %1: %2</source>
        <translation>Solução %1: %2</translation>
    </message>
    <message>
        <source>Wenn man verliert (oder gewinnt ) wird hier die Lösung angezeigt. Name Lösungsfelder</source>
        <translation>Quando você perde (ou ganha), a solução aparece aqui. Nome: Campos da solução</translation>
    </message>
    <message>
        <source>= richtiger Platz, richtige Farbe</source>
        <translation>= lugar certo, cor certa</translation>
    </message>
    <message>
        <source>= falscher Platz, richtige Farbe</source>
        <translation>= lugar errado, cor certa</translation>
    </message>
    <message>
        <source>= ganz falsch</source>
        <translation>= tudo errado</translation>
    </message>
    <message>
        <source>R</source>
        <comment>red</comment>
        <translation>V</translation>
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
        <translation>R</translation>
    </message>
    <message>
        <source>Hier kann man die aktive Farbe einstellen. Name Farbeimer.</source>
        <translation>Aqui você escolhe a cor ativa. Nome: Latas de tinta.</translation>
    </message>
    <message>
        <source>Farbe %1</source>
        <translation>Cor: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wenn man hier drauf klickt werden beim draufklick die Zeilen überprüft. Name OK-Schalter</source>
        <translation>Clicando aqui, as linhas são conferidas no clique. Nome: Botão OK</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Spiel Nummer …</source>
        <translation>Jogo número …</translation>
    </message>
    <message>
        <source>Tagesrätsel</source>
        <translation>Enigma do dia</translation>
    </message>
    <message>
        <source>Ergebnis kopieren</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Highscors</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Farbsymbole</source>
        <translation>Símbolos das cores</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estatísticas</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Igual ao sistema</translation>
    </message>
    <message>
        <source>Denkhilfe</source>
        <translation>Ajudante</translation>
    </message>
    <message>
        <source>Strenger Modus</source>
        <translation>Modo rigoroso</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Spiel, wenn schon eine Reihe geprüft ist.</source>
        <translation>Vale a partir do próximo jogo se já houver uma linha conferida.</translation>
    </message>
</context>
<context>
    <name>Topt</name>
    <message>
        <source>Hinweis Position %1: %2</source>
        <translation>Dica, posição %1: %2</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>A C H T U N G: Benutzen sie dieses Hinweisfenster wird die aktive Zeile  um eins nach unten verschoben. </source>
        <translation>A T E N Ç Ã O: Se você usar esta janela de dicas, a linha ativa desce uma posição. </translation>
    </message>
    <message>
        <source>Klicken Sie den Kreis an zu dem sie die Farbe wissen wollen. Es funktioniert nur wen die aktive Zeile zwischen 6 und 9 liegt.</source>
        <translation>Clique no círculo cuja cor você quer saber. Só funciona se a linha ativa estiver entre 6 e 9.</translation>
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
        <translation>Vitórias por linha</translation>
    </message>
</context>
</TS>
