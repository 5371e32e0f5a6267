; The installer's own messages, beside the pages that NSIS's language files bring. One LangString per language the
; installer has; German is the game's own.

LangString GameRuns ${LANG_GERMAN} "$(^Name) läuft noch. Beenden Sie das Spiel und klicken Sie dann auf „Wiederholen“."
LangString GameRuns ${LANG_ENGLISH} "$(^Name) is still running. Close the game, then click Retry."

LangString OldGameStays ${LANG_GERMAN} "Das installierte $(^Name) in $INSTDIR ließ sich nicht ersetzen. Die Installation wurde abgebrochen."
LangString OldGameStays ${LANG_ENGLISH} "The installed $(^Name) in $INSTDIR could not be replaced. The installation was cancelled."

LangString AllUsersNeedAdministrator ${LANG_GERMAN} "Für alle Benutzer dieses Computers kann nur ein Administrator $(^Name) installieren. Starten Sie das Setup mit „Als Administrator ausführen“, oder ohne /AllUsers für sich allein."
LangString AllUsersNeedAdministrator ${LANG_ENGLISH} "Only an administrator can install $(^Name) for all users of this computer. Start Setup with $\"Run as administrator$\", or without /AllUsers for yourself."

LangString UninstallNeedsAdministrator ${LANG_GERMAN} "$(^Name) ist für alle Benutzer installiert; nur ein Administrator kann es entfernen."
LangString UninstallNeedsAdministrator ${LANG_ENGLISH} "$(^Name) is installed for all users; only an administrator can remove it."
