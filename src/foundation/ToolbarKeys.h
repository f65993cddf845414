#pragma once

#include <QLatin1String>
#include <QString>

// The keys of the main window's toolbar buttons and drop-down items, exact case. Commands are
// named by these keys: the main window dispatches them, the windows register their commands
// for them and the cores switch by them. A key is written here once and used by its name.

namespace toolbar_keys {

// Buttons, left to right (placeholders that carry a key included).
inline constexpr QLatin1String GESTION("GESTION");
inline constexpr QLatin1String LIVE("LIVE");
inline constexpr QLatin1String LIVENew("LIVENew");
inline constexpr QLatin1String LIVEOpen("LIVEOpen");
inline constexpr QLatin1String LIVEKpad("LIVEKpad");
inline constexpr QLatin1String LIVEMic("LIVEMic");
inline constexpr QLatin1String LIVEMouse("LIVEMouse");
inline constexpr QLatin1String SWITCH("SWITCH");
inline constexpr QLatin1String GAMEOVER("GAMEOVER");
inline constexpr QLatin1String livePRINT("livePRINT");
inline constexpr QLatin1String saveMANUAL("saveMANUAL");
inline constexpr QLatin1String CLOSELIVEMANUAL("CLOSELIVEMANUAL");
inline constexpr QLatin1String liveSEP("liveSEP");
inline constexpr QLatin1String VIEW("VIEW");
inline constexpr QLatin1String VwOPEN("VwOPEN");
inline constexpr QLatin1String VwREFRESH("VwREFRESH");
inline constexpr QLatin1String VwLIGNE("VwLIGNE");
inline constexpr QLatin1String VwMA("VwMA");
inline constexpr QLatin1String vwPRINT("vwPRINT");
inline constexpr QLatin1String VwCLOSE("VwCLOSE");
inline constexpr QLatin1String STATS("STATS");
inline constexpr QLatin1String stPRINT("stPRINT");
inline constexpr QLatin1String stCLOSE("stCLOSE");
inline constexpr QLatin1String stSEP("stSEP");

// Drop-down items, in menu order.
inline constexpr QLatin1String gEQUIPE("gEQUIPE");
inline constexpr QLatin1String gSEP("gSEP");
inline constexpr QLatin1String tbKEYPAD("tbKEYPAD");
inline constexpr QLatin1String tbVOICE("tbVOICE");
inline constexpr QLatin1String tbTERRAIN("tbTERRAIN");
inline constexpr QLatin1String tbLANGUE("tbLANGUE");
inline constexpr QLatin1String blankPRINT("blankPRINT");
inline constexpr QLatin1String viergePRINT("viergePRINT");
inline constexpr QLatin1String VwREFSEC00("VwREFSEC00");
inline constexpr QLatin1String VwREFSEC10("VwREFSEC10");
inline constexpr QLatin1String VwREFSEC30("VwREFSEC30");
inline constexpr QLatin1String VwREFSEC60("VwREFSEC60");
inline constexpr QLatin1String StLISTGAMES("StLISTGAMES");
inline constexpr QLatin1String StLISTGAMESSOMM("StLISTGAMESSOMM");
inline constexpr QLatin1String stSTATJOUEURS("stSTATJOUEURS");
inline constexpr QLatin1String stSTATLIGNES("stSTATLIGNES");
inline constexpr QLatin1String stSTATJOUEURSAUTRES("stSTATJOUEURSAUTRES");
inline constexpr QLatin1String stSTATLIGNESAUTRES("stSTATLIGNESAUTRES");
inline constexpr QLatin1String stMENEURSTOT("stMENEURSTOT");
inline constexpr QLatin1String stMENEURSMOY("stMENEURSMOY");
inline constexpr QLatin1String stMENEURSMIN("stMENEURSMIN");
inline constexpr QLatin1String stRAPJOUEUR("stRAPJOUEUR");
inline constexpr QLatin1String stRAPLIGNE("stRAPLIGNE");
inline constexpr QLatin1String AidHELP("AidHELP");
inline constexpr QLatin1String AidWEB("AidWEB");
inline constexpr QLatin1String AidABOUT("AidABOUT");

// Every key above.
inline constexpr QLatin1String kAll[] = {
    GESTION, LIVE, LIVENew, LIVEOpen, LIVEKpad, LIVEMic, LIVEMouse, SWITCH, GAMEOVER, livePRINT, saveMANUAL,
    CLOSELIVEMANUAL, liveSEP, VIEW, VwOPEN, VwREFRESH, VwLIGNE, VwMA, vwPRINT, VwCLOSE, STATS, stPRINT,
    stCLOSE, stSEP, gEQUIPE, gSEP, tbKEYPAD, tbVOICE, tbTERRAIN, tbLANGUE, blankPRINT, viergePRINT,
    VwREFSEC00, VwREFSEC10, VwREFSEC30, VwREFSEC60, StLISTGAMES, StLISTGAMESSOMM, stSTATJOUEURS,
    stSTATLIGNES, stSTATJOUEURSAUTRES, stSTATLIGNESAUTRES, stMENEURSTOT, stMENEURSMOY, stMENEURSMIN,
    stRAPJOUEUR, stRAPLIGNE, AidHELP, AidWEB, AidABOUT
};

// Whether key is one of the toolbar's keys (exact case).
inline bool IsKnown(const QString& key) {
  for (QLatin1String k : kAll)
    if (key == k) return true;
  return false;
}

}  // namespace toolbar_keys
