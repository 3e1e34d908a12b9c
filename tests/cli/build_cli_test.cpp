// "pemblor-cli build": the tables of a manifest, made again only when what made them changed.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QThread>

#include "support/sample_picture.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

struct CliBuild : ::testing::Test {
    test::ScratchDir dir;
    QString Path(const char* name) const { return dir.Path(QString::fromUtf8(name)); }
    std::string Read(const char* name) const { return test::ReadBytes(Path(name)); }
    qint64 Stamp(const char* name) const {
        return QFileInfo(Path(name)).lastModified().toMSecsSinceEpoch();
    }
    test::CliRun Build(QStringList args = {}) { return RunCli(QStringList{"build"} + args, dir.Path({})); }
    void SetUp() override {
        test::SaveImage(test::Gradient(40, 16), Path("logo.png"), "PNG");
        test::SaveImage(test::Sample(), Path("icono.png"), "PNG");
        WriteManifest("ssd1306");
    }
    void WriteManifest(const char* iconTarget) {
        test::WriteText(Path("pemblor.toml"),
                        std::string("[[table]]\ninput = \"logo.png\"\noutput = \"tablas/logo.c\"\n"
                                    "kind = \"image\"\ntarget = \"u8g2\"\ndither = \"atkinson\"\n\n"
                                    "[[table]]\ninput = \"icono.png\"\noutput = \"icono.c\"\n"
                                    "kind = \"image\"\ntarget = \"") +
                            iconTarget + "\"\n");
    }
    // Later writes must get later times, whatever the file system's clock resolution.
    static void Tick() { QThread::msleep(20); }
};

TEST_F(CliBuild, MakesEveryTableAsItsCommandWouldAndTellsItsDependencies) {
    const auto run = Build({"--depfile", "tablas.d"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "escrita tablas/logo.c\nescrita icono.c\n");
    EXPECT_EQ(run.Err, "");
    const auto image = RunCli({"image", Path("logo.png"), "--target", "u8g2", "--dither", "atkinson"});
    EXPECT_EQ(Read("tablas/logo.c"), image.Out);
    EXPECT_EQ(Read("tablas.d"),
              "tablas/logo.c: logo.png pemblor.toml\nicono.c: icono.png pemblor.toml\n");
    EXPECT_TRUE(QFileInfo::exists(Path(".pemblor-cache")));
}

TEST_F(CliBuild, RebuildsOnlyWhatChanged) {
    ASSERT_EQ(Build().ExitCode, 0);
    const qint64 logo = Stamp("tablas/logo.c"), icon = Stamp("icono.c");
    Tick();
    // Nothing changed: nothing is written, not even touched.
    auto run = Build();
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(Stamp("tablas/logo.c"), logo);
    EXPECT_EQ(Stamp("icono.c"), icon);

    // A new picture: its table alone.
    test::SaveImage(test::Gradient(48, 16), Path("logo.png"), "PNG");
    run = Build();
    EXPECT_EQ(run.Out, "escrita tablas/logo.c\n");
    EXPECT_EQ(Stamp("icono.c"), icon);

    // An option of one table: that table alone.
    WriteManifest("st7920");
    run = Build();
    EXPECT_EQ(run.Out, "escrita icono.c\n");
    EXPECT_NE(Read("icono.c").find("target=st7920"), std::string::npos);

    // A table deleted or edited by hand is made again; the cache lost makes them all again.
    QFile::remove(Path("tablas/logo.c"));
    test::WriteText(Path("icono.c"), "// a mano\r\n");
    EXPECT_EQ(Build().Out, "escrita tablas/logo.c\nescrita icono.c\n");
    QFile::remove(Path(".pemblor-cache"));
    EXPECT_EQ(Build().Out, "escrita tablas/logo.c\nescrita icono.c\n");
    EXPECT_EQ(Build().Out, "");
}

TEST_F(CliBuild, AFaultyManifestWritesNothing) {
    test::WriteText(Path("pemblor.toml"),
                    "[[table]]\ninput = \"logo.png\"\noutput = \"logo.c\"\nkind = \"image\"\n\n"
                    "[[table]]\ninput = \"falta.png\"\noutput = \"falta.c\"\nkind = \"image\"\n");
    auto run = Build({"--depfile", "tablas.d"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("pemblor-cli: pemblor.toml: línea 7: falta la entrada falta.png"),
              std::string::npos)
        << run.Err;
    for (const char* name : {"logo.c", "tablas.d", ".pemblor-cache"})
        EXPECT_FALSE(QFileInfo::exists(Path(name))) << name;

    // One table's fault stops every table, and each is told.
    test::WriteText(Path("pemblor.toml"),
                    "[[table]]\ninput = \"logo.png\"\noutput = \"logo.c\"\nkind = \"image\"\n"
                    "bits = 16\n\n[[table]]\ninput = \"falta.png\"\noutput = \"logo.c\"\n"
                    "kind = \"image\"\n");
    run = Build();
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("línea 5: bits solo vale con --dialect rgb o c99-rgb"),
              std::string::npos)
        << run.Err;
    EXPECT_NE(run.Err.find("línea 8: falta la entrada falta.png"), std::string::npos);
    EXPECT_NE(run.Err.find("línea 7: la salida logo.c ya la escribe la tabla de la línea 1"),
              std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(Path("logo.c")));
}

TEST_F(CliBuild, ABuildSystemAsksForItsOutputsAndOneTableAtATime) {
    auto run = Build({"--outputs", "--output-dir", "gen"});
    EXPECT_EQ(run.Out, "gen/tablas/logo.c\ngen/icono.c\n");
    EXPECT_FALSE(QFileInfo::exists(Path("gen")));

    run = Build({"--output-dir", "gen", "--table", "gen/icono.c", "--depfile", "icono.d"});
    EXPECT_EQ(run.Out, "escrita gen/icono.c\n");
    EXPECT_EQ(Read("icono.d"), "gen/icono.c: icono.png pemblor.toml\n");
    EXPECT_FALSE(QFileInfo::exists(Path("gen/tablas/logo.c")));
    EXPECT_TRUE(QFileInfo::exists(Path("gen/.pemblor-cache")));
    EXPECT_EQ(Build({"--output-dir", "gen", "--table", "nada.c"}).ExitCode, 1);

    // A picture touched but not changed leaves its table's bytes, and makes it newer than the
    // picture, so that make does not run the rule again.
    Tick();
    test::SaveImage(test::Sample(), Path("icono.png"), "PNG");
    run = Build({"--output-dir", "gen", "--table", "icono.c"});
    EXPECT_EQ(run.Out, "");
    EXPECT_GE(Stamp("gen/icono.c"), Stamp("icono.png"));
}

}  // namespace
}  // namespace pemblor
