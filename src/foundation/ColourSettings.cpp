/*
 * Moves the colour and user-statistic settings between the [CONFIGURATION] section of CONFIG.INI,
 * the shared Module1 state and the form the settings window edits. LoadColourSettings fills the
 * form: the zone colours come from the file, and the button colour and statistic labels come from
 * the state. The window edits the texts and can check each zone pick with ZoneColourClash.
 * ApplyColourSettings then writes the form back and updates the state. The state's single Ini
 * object is pointed at the config file before each use, because it may be left on another file or
 * section.
 */
#include "foundation/ColourSettings.h"

#include "foundation/Module1.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

namespace {

const QString kSection = QStringLiteral("CONFIGURATION");
// Listed in swatch order 0..2, so kZoneKeys[i], lblcouleur[i] and ZoneColours[i] always refer to
// the same zone.
const std::array<QString, 3> kZoneKeys{QStringLiteral("COULEUR2PTS"), QStringLiteral("COULEURBOX"),
                                       QStringLiteral("COULEUR3PTS")};

}  // namespace

qint32 ColourSettingsForm::swatch(int index) const { return ToInt32(Val(lblcouleur[index])); }

ColourSettingsForm LoadColourSettings(Module1& state) {
  ColourSettingsForm form;
  state.Ini.setPath(state.ConfigPath());
  state.Ini.setSection(kSection);
  for (int i = 0; i < 3; ++i) {
    state.Ini.setKey(kZoneKeys[i]);
    form.lblcouleur[i] = state.Ini.Value();
  }
  // The button swatch is loaded from the state and not from the file, although ApplyColourSettings
  // writes it under COULEURBUT.
  form.lblcouleur[3] = QString::number(state.ButtonColour);
  for (int i = 0; i < 2; ++i) {
    const QString& label = state.UserStatLabels[i];
    // Only the first dash splits, so "AB-Left-hand" gives "AB" and "Left-hand". A label with no
    // dash becomes the whole abbreviation and leaves an empty description, which
    // ApplyColourSettings fills with its default.
    const qsizetype dash = label.indexOf(u'-');
    form.txtABSUPP[i] = dash >= 0 ? label.left(dash) : label;
    form.txtSUPP[i] = dash >= 0 ? label.mid(dash + 1) : QString();
  }
  return form;
}

void SetDefaultColours(ColourSettingsForm& form) {
  form.lblcouleur = {QStringLiteral("9092558"), QStringLiteral("10132122"), QStringLiteral("8454143"),
                     QStringLiteral("8421504")};
}

bool ZoneColourClash(const ColourSettingsForm& form, int index, qint32 picked) {
  // The button swatch and any out-of-range index never clash.
  if (index < 0 || index > 2) return false;
  for (int other = 0; other < 3; ++other)
    if (other != index && form.swatch(other) == picked) return true;
  return false;
}

bool ApplyColourSettings(Module1& state, ColourSettingsForm& form) {
  if (form.txtABSUPP[0].isEmpty()) form.txtABSUPP[0] = QStringLiteral("U1");
  if (form.txtABSUPP[1].isEmpty()) form.txtABSUPP[1] = QStringLiteral("U2");
  if (form.txtSUPP[0].isEmpty()) form.txtSUPP[0] = Tr(1292, state.LanguageOffset);
  if (form.txtSUPP[1].isEmpty()) form.txtSUPP[1] = Tr(1293, state.LanguageOffset);

  bool ok = true;
  // A failed write only clears ok; the remaining writes still happen and the state is still
  // updated.
  auto write = [&](const QString& key, const QString& value) {
    if (!state.Ini.set(kSection, key, value)) ok = false;
  };
  state.Ini.setPath(state.ConfigPath());
  for (int i = 0; i < 3; ++i) {
    write(kZoneKeys[i], form.lblcouleur[i]);
    state.ZoneColours[i] = form.swatch(i);
  }
  write(QStringLiteral("COULEURBUT"), form.lblcouleur[3]);
  state.ButtonColour = form.swatch(3);
  for (int i = 0; i < 2; ++i) {
    // Joined with a dash so that LoadColourSettings splits it back the same way, as long as the
    // abbreviation holds no dash itself.
    const QString label = form.txtABSUPP[i] + u'-' + form.txtSUPP[i];
    write(i == 0 ? QStringLiteral("STATU1") : QStringLiteral("STATU2"), label);
    state.UserStatLabels[i] = label;
  }
  return ok;
}
