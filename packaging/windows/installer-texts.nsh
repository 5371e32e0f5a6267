; The installer's own messages, beside the pages that NSIS's language files bring. One LangString per language the
; installer has; German is the game's own. Windows' buttons and commands go by the names Windows gives them in each
; language.

LangString GameRuns ${LANG_GERMAN} "$(^Name) läuft noch. Beenden Sie das Spiel und klicken Sie dann auf „Wiederholen“."
LangString GameRuns ${LANG_ENGLISH} "$(^Name) is still running. Close the game, then click Retry."
LangString GameRuns ${LANG_SPANISH} "$(^Name) todavía se está ejecutando. Cierre el juego y haga clic en «Reintentar»."
LangString GameRuns ${LANG_FRENCH} "$(^Name) est toujours en cours d’exécution. Fermez le jeu, puis cliquez sur « Réessayer »."
LangString GameRuns ${LANG_PORTUGUESEBR} "O $(^Name) ainda está em execução. Feche o jogo e clique em “Tentar novamente”."
LangString GameRuns ${LANG_RUSSIAN} "$(^Name) всё ещё работает. Закройте игру и нажмите «Повторить»."
LangString GameRuns ${LANG_SIMPCHINESE} "$(^Name) 仍在运行。请关闭游戏，然后单击“重试”。"

LangString OldGameStays ${LANG_GERMAN} "Das installierte $(^Name) in $INSTDIR ließ sich nicht ersetzen. Die Installation wurde abgebrochen."
LangString OldGameStays ${LANG_ENGLISH} "The installed $(^Name) in $INSTDIR could not be replaced. The installation was cancelled."
LangString OldGameStays ${LANG_SPANISH} "No se ha podido reemplazar el $(^Name) instalado en $INSTDIR. Se ha cancelado la instalación."
LangString OldGameStays ${LANG_FRENCH} "Le $(^Name) installé dans $INSTDIR n’a pas pu être remplacé. L’installation a été annulée."
LangString OldGameStays ${LANG_PORTUGUESEBR} "Não foi possível substituir o $(^Name) instalado em $INSTDIR. A instalação foi cancelada."
LangString OldGameStays ${LANG_RUSSIAN} "Не удалось заменить $(^Name), установленный в $INSTDIR. Установка отменена."
LangString OldGameStays ${LANG_SIMPCHINESE} "无法替换安装在 $INSTDIR 中的 $(^Name)。安装已取消。"

LangString AllUsersNeedAdministrator ${LANG_GERMAN} "Für alle Benutzer dieses Computers kann nur ein Administrator $(^Name) installieren. Starten Sie das Setup mit „Als Administrator ausführen“, oder ohne /AllUsers für sich allein."
LangString AllUsersNeedAdministrator ${LANG_ENGLISH} "Only an administrator can install $(^Name) for all users of this computer. Start Setup with $\"Run as administrator$\", or without /AllUsers for yourself."
LangString AllUsersNeedAdministrator ${LANG_SPANISH} "Solo un administrador puede instalar $(^Name) para todos los usuarios de este equipo. Inicie el programa de instalación con «Ejecutar como administrador», o sin /AllUsers solo para usted."
LangString AllUsersNeedAdministrator ${LANG_FRENCH} "Seul un administrateur peut installer $(^Name) pour tous les utilisateurs de cet ordinateur. Lancez le programme d’installation avec « Exécuter en tant qu’administrateur », ou sans /AllUsers pour vous seul."
LangString AllUsersNeedAdministrator ${LANG_PORTUGUESEBR} "Somente um administrador pode instalar o $(^Name) para todos os usuários deste computador. Inicie o instalador com “Executar como administrador” ou, sem /AllUsers, só para você."
LangString AllUsersNeedAdministrator ${LANG_RUSSIAN} "Установить $(^Name) для всех пользователей этого компьютера может только администратор. Запустите программу установки командой «Запуск от имени администратора» или без /AllUsers — только для себя."
LangString AllUsersNeedAdministrator ${LANG_SIMPCHINESE} "只有管理员才能为这台计算机的所有用户安装 $(^Name)。请用“以管理员身份运行”启动安装程序，或者不带 /AllUsers 只为自己安装。"

LangString UninstallNeedsAdministrator ${LANG_GERMAN} "$(^Name) ist für alle Benutzer installiert; nur ein Administrator kann es entfernen."
LangString UninstallNeedsAdministrator ${LANG_ENGLISH} "$(^Name) is installed for all users; only an administrator can remove it."
LangString UninstallNeedsAdministrator ${LANG_SPANISH} "$(^Name) está instalado para todos los usuarios; solo un administrador puede desinstalarlo."
LangString UninstallNeedsAdministrator ${LANG_FRENCH} "$(^Name) est installé pour tous les utilisateurs ; seul un administrateur peut le désinstaller."
LangString UninstallNeedsAdministrator ${LANG_PORTUGUESEBR} "O $(^Name) está instalado para todos os usuários; somente um administrador pode removê-lo."
LangString UninstallNeedsAdministrator ${LANG_RUSSIAN} "$(^Name) установлен для всех пользователей; удалить его может только администратор."
LangString UninstallNeedsAdministrator ${LANG_SIMPCHINESE} "$(^Name) 是为所有用户安装的，只有管理员才能将其删除。"
