/*
 * Checks how a request to play a file becomes calls on the sound output: which channel an alias
 * selects, which kind of sound a file ending gives, and what happens to a channel already in use.
 * The fixture sets the real player over a fake output driven by the fake event loop's virtual
 * clock, so even a waited sound takes no real time. Tests create empty files, call PlaySnd and
 * compare the output's ordered log, its playing state and the recorded pauses.
 */
#include "sound/MixerSoundPlayer.h"
#include "FakePlatform.h"
#include "FakeSoundOutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order: fake must exist before output is given its clock value,
// and both before player is built on them.
class MixerSoundPlayerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeSoundOutput output{fake.events.elapsedMs};
    MixerSoundPlayer player{fake.platform, output};

    // An existing file: the player never looks inside, the fake output decodes by name.
    QString file(const QString& name) {
        const QString path = dir.filePath(name);
        QFile f(path);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this helper
        // returns a path. The file is closed when f goes out of scope, before the player gets the
        // path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
};

struct AliasCase {
    const char* alias;
    int channel;
};

class ChannelPerAlias : public MixerSoundPlayerTest, public ::testing::WithParamInterface<AliasCase> {};

TEST_P(ChannelPerAlias, ClosesThenOpensAndPlaysOnItsOwnChannel) {
    const QString chime = file(QStringLiteral("chime.wav"));
    player.PlaySnd(chime, QString::fromLatin1(GetParam().alias), false, 0);
    const QString c = QString::number(GetParam().channel);
    // The whole sequence is compared, order included. For S3 it is unload 2, open, load 2 with the
    // path and wave, halt 2, play 2.
    EXPECT_EQ(output.log, (QStringList{"unload " + c, "open", "load " + c + " " + chime + " wave",
                                       "halt " + c, "play " + c}));
    EXPECT_TRUE(output.isPlaying(GetParam().channel));
}

INSTANTIATE_TEST_SUITE_P(Aliases, ChannelPerAlias,
                         ::testing::Values(AliasCase{"S1", 0}, AliasCase{"S2", 1}, AliasCase{"S3", 2},
                                           AliasCase{"S4", 3}));

struct EndingCase {
    const char* name;
    const char* kind; // empty: not played
};

class Endings : public MixerSoundPlayerTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Endings, OnlyTheLastThreeCharactersCountWhateverTheirCase) {
    const QString path = file(QString::fromUtf8(GetParam().name));
    player.PlaySnd(path, QStringLiteral("S1"), false, 0);
    const QString kind = QString::fromLatin1(GetParam().kind);
    if (kind.isEmpty()) {
        EXPECT_EQ(output.log, QStringList{"unload 0"}); // the channel is closed, nothing opens
        // A sound that starts without waiting still records a pause of 0, so an empty list shows
        // that the call ended before that step.
        EXPECT_TRUE(fake.events.pauses.empty());
    } else {
        // ASSERT stops the test here when entries are missing, so that index 2 below is within the
        // log.
        ASSERT_EQ(output.log.size(), 5);
        EXPECT_EQ(output.log[2], "load 0 " + path + " " + kind);
        EXPECT_TRUE(output.isPlaying(0));
    }
}

// The last three characters alone decide: h.wave ends in "ave" and i.midi in "idi", so neither
// plays, while kwav plays without a dot.
INSTANTIATE_TEST_SUITE_P(Names, Endings,
                         ::testing::Values(EndingCase{"a.wav", "wave"}, EndingCase{"b.Wav", "wave"},
                                           EndingCase{"c.wAV", "wave"}, EndingCase{"d.mp3", "mpeg"},
                                           EndingCase{"e.MP3", "mpeg"}, EndingCase{"f.mid", "midi"},
                                           EndingCase{"g.MiD", "midi"}, EndingCase{"h.wave", ""},
                                           EndingCase{"i.midi", ""}, EndingCase{"j.ogg", ""},
                                           EndingCase{"kwav", "wave"}, EndingCase{"l.wa v", ""},
                                           EndingCase{"停留所 チャイム.wav", "wave"}));

TEST_F(MixerSoundPlayerTest, AnEndingWithASpaceLosesTheSpaceButNotTheTest) {
    EXPECT_EQ(MixerSoundPlayer::kindOf(QStringLiteral("x.wav ")), std::nullopt); // "AV" after trimming
    EXPECT_EQ(MixerSoundPlayer::kindOf(QStringLiteral(" wav")), SoundKind::Wave);
    EXPECT_EQ(MixerSoundPlayer::kindOf(QStringLiteral("wav")), SoundKind::Wave);
    EXPECT_EQ(MixerSoundPlayer::kindOf(QString()), std::nullopt);
}

TEST_F(MixerSoundPlayerTest, AnEmptyOrMissingPathSendsNothing) {
    player.PlaySnd(QString(), QStringLiteral("S1"), true, 100);
    // The file is absent, but alias, wait and pause are valid. Unlike an unknown ending, which
    // still unloads the channel, a missing file leaves the output untouched.
    player.PlaySnd(dir.filePath(QStringLiteral("missing.wav")), QStringLiteral("S2"), true, 100);
    EXPECT_TRUE(output.log.isEmpty());
    EXPECT_TRUE(fake.events.pauses.empty());
}

TEST_F(MixerSoundPlayerTest, AFileThatCannotBeDecodedLeavesTheChannelClosedAndDoesNotWait) {
    const QString broken = file(QStringLiteral("broken.wav"));
    output.undecodable.insert(broken);
    player.PlaySnd(broken, QStringLiteral("S2"), true, 300);
    // The log ends at the failed load, with neither halt nor play after it. The open and unload
    // before it have already happened.
    EXPECT_EQ(output.log, (QStringList{"unload 1", "open", "load 1 " + broken + " wave"}));
    EXPECT_FALSE(output.isPlaying(1));
    EXPECT_TRUE(fake.events.pauses.empty());
}

TEST_F(MixerSoundPlayerTest, AWaitedSoundReturnsAfterItsEndAndThenPauses) {
    const QString step = file(QStringLiteral("step.wav"));
    output.durationMs[step] = 1234;
    player.PlaySnd(step, QStringLiteral("S2"), true, 250);
    // Skips unload, open and load. What remains is play alone: a waited sound has no halt entry
    // before it, unlike the unwaited one in ChannelPerAlias.
    EXPECT_EQ(output.log.mid(3), QStringList{"play 1"});
    EXPECT_FALSE(output.isPlaying(1));
    ASSERT_FALSE(fake.events.pauses.empty());
    EXPECT_EQ(fake.events.pauses.back(), 250);
    // The closing pause of 250 is taken off, leaving the time spent waiting. The wait advances in
    // polls, so it may run past 1234 ms, but by less than one poll.
    const qint64 waited = fake.events.elapsedMs - 250;
    EXPECT_GE(waited, 1234);
    EXPECT_LT(waited, 1234 + MixerSoundPlayer::kWaitPollMs);
    EXPECT_EQ(fake.events.pumps, 0);   // nothing else runs meanwhile
    EXPECT_EQ(output.loaded(1), step); // the channel stays open after the end
}

TEST_F(MixerSoundPlayerTest, AnUnwaitedSoundPlaysOnWhileTheCallerGoesOn) {
    const QString key = file(QStringLiteral("key.wav"));
    player.PlaySnd(key, QStringLiteral("S1"), false, 400); // the pause only follows a waited sound
    // The requested 400 is dropped and a single pause of 0 is recorded in its place, so the
    // virtual clock does not move.
    EXPECT_EQ(fake.events.pauses, std::vector<int>{0});
    EXPECT_TRUE(output.isPlaying(0));
    EXPECT_TRUE(player.anyPlaying());
    // No duration is set for key.wav, so the output's default length applies. Moving the clock by
    // hand ends the sound without a call to the player.
    fake.events.elapsedMs += 500;
    EXPECT_FALSE(player.anyPlaying());
}

TEST_F(MixerSoundPlayerTest, ANewSoundOnABusyChannelCutsTheOldOneOffOtherChannelsPlayOn) {
    const QString step = file(QStringLiteral("step.wav"));
    const QString first = file(QStringLiteral("first key.wav"));
    const QString second = file(QStringLiteral("second key.wav"));
    const QString next = file(QStringLiteral("next.mp3"));
    player.PlaySnd(step, QStringLiteral("S2"), false, 0);
    player.PlaySnd(first, QStringLiteral("S1"), false, 0);
    output.log.clear();
    player.PlaySnd(second, QStringLiteral("S1"), false, 0);
    EXPECT_EQ(output.log.first(), QStringLiteral("unload 0"));
    EXPECT_EQ(output.loaded(0), second);
    player.PlaySnd(next, QStringLiteral("S3"), false, 0);
    // Unwaited calls pause for 0 ms, so virtual time has stood still and all three sounds are
    // still within their length.
    EXPECT_TRUE(output.isPlaying(0));
    EXPECT_TRUE(output.isPlaying(1));
    EXPECT_TRUE(output.isPlaying(2));
}

TEST_F(MixerSoundPlayerTest, AFileThatWillNotPlayStillCutsOffTheChannel) {
    player.PlaySnd(file(QStringLiteral("long.wav")), QStringLiteral("S1"), false, 0);
    // notes.txt exists but has no playable ending. The unload comes before the ending is acted on,
    // so long.wav stops although nothing replaces it.
    player.PlaySnd(file(QStringLiteral("notes.txt")), QStringLiteral("S1"), false, 0);
    EXPECT_FALSE(output.isPlaying(0));
    EXPECT_EQ(output.loaded(0), QString());
}

TEST_F(MixerSoundPlayerTest, CloseAllSndClosesTheFourChannelsInOrder) {
    player.PlaySnd(file(QStringLiteral("a.wav")), QStringLiteral("S3"), false, 0);
    output.log.clear();
    player.CloseAllSnd();
    // Just channel 2 was in use, yet all four are unloaded.
    EXPECT_EQ(output.log, (QStringList{"unload 0", "unload 1", "unload 2", "unload 3"}));
    EXPECT_FALSE(output.isPlaying(2));
}

TEST_F(MixerSoundPlayerTest, AnAliasOutsideTheFourIsIgnored) {
    player.PlaySnd(file(QStringLiteral("a.wav")), QStringLiteral("S5"), false, 0);
    // Aliases are case-sensitive, unlike file endings: s1 is not S1. Both files exist and end in
    // wav, so the alias alone causes the refusal.
    player.PlaySnd(file(QStringLiteral("b.wav")), QStringLiteral("s1"), false, 0);
    EXPECT_TRUE(output.log.isEmpty());
}

} // namespace
