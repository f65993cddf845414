#pragma once

#include <QString>

// The toolkit's own texts (open, save, print and colour dialogs, message-box buttons) in the
// program's language: French uses the toolkit's French translations where the system has them
// installed, English its built-in texts.
//
// Switches the application's toolkit texts to French (french) or back to English, replacing
// the translation installed by an earlier call. folder: where the toolkit's translation files
// are, the toolkit's own translations folder by default. True when the texts are now in the
// language asked for; false when the French translations could not be loaded, in which case
// the toolkit's texts stay English.
bool UseToolkitLanguage(bool french, const QString& folder = QString());
