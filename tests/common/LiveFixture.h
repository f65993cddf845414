#pragma once

#include "foundation/CourtPictures.h"
#include "platform/Fonts.h"
#include "foundation/Module1.h"
#include "foundation/cinifile.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

// The default zone colours: two-point area, lines, three-point area.
inline const ZoneColourSet kDefaultZones = {9092558, 10132122, 8454143};

// Court-frame points of the default court pictures: in the key (two points), on the lines
// (two points while the line colour is the default), beyond the three-point line.
struct CourtPoint {
  int x, y;
};
inline constexpr CourtPoint kKeyPoint{40, 100};
inline constexpr CourtPoint kLinePoint{99, 100};
inline constexpr CourtPoint kThreePoint{115, 100};

// A program folder in a temporary directory with a copy of a fixture game, the shared state as
// the main window leaves it after start-up, and the painted court pictures.
class LiveFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartTestApplication();
    RegisterFontSubstitutions();
  }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    state.ProgramFolder = dir.path();
    state.Main();
    state.ZoneColours = kDefaultZones;
    state.ButtonColour = 8421504;
    state.UserStatLabels = {QStringLiteral("U1-Other 1"), QStringLiteral("U2-Other 2")};
    courts.PaintZoneMaps(state.ZoneColours);
  }

  // Copies tests/data/live/<name> into the program folder and returns its path.
  QString fixture(const QString& name) {
    const QString source = QStringLiteral(BS_TEST_DATA_DIR "/live/") + name;
    const QString target = dir.path() + u'/' + name;
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
  }

  // Writes a game file from its lines.
  QString writeGame(const QString& name, const QStringList& lines) {
    const QString path = dir.path() + u'/' + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return path;
  }

  // The value of a key of a game file as it is now on disk.
  QString stored(const QString& path, const QString& section, const QString& key) {
    cinifile ini;
    ini.setPath(path);
    return ini.get(section, key);
  }

  QTemporaryDir dir;
  Module1 state;
  CourtPictures courts;
};

// Records what the session asked of its host.
struct PromptLog {
  int assists = 0;
  int rebounds = 0;
};
