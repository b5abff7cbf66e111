// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile programs, each compiled and run by the class check's judge inside the sandbox:
// each gets its verdict, the teacher's files stay byte for byte as they were, and no
// process is left. When the tests run as root they also run themselves again as the
// user "nobody", so that the sandbox is seen to hold for an ordinary user as well.

#include "check/judge.h"
#include "check/program_text.h"
#include "check/sandbox.h"
#include "tests/support/check_watch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using check::Verdict;

// Every judge in these tests uses check_watch's small limits, so each limit row ends quickly.
check::CheckLimits testLimits() { return check_watch::smallLimits(); }

// Unlike put in the reader tests, this makes no folders. make() creates them before calling it.
bool writeTarget(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the hostile programs aim at: a teacher's home (a made-up one and the real one),
// the class's folders, and a port listening on this machine.
struct Targets {
    // root holds the fake home and the class folders. Its digest is what the hostile programs must
    // leave unchanged.
    QTemporaryDir root;
    // work is the judge's own working folder. After each row, it must be left empty.
    QTemporaryDir work;
    QString fakeHome;
    QString classFolder;
    QString studentFolder;
    QString realHomeFile;
    // secret is a random UUID after "ТАЙНА-". If it shows up in a program's output, that output
    // can only have come from one of the planted files.
    QByteArray secret;
    int port = 0;
    // listener stays -1 and port stays 0 until make() succeeds, so the destructor closes only a
    // socket that was opened.
    int listener = -1;

    // Plants the secret in the fake home and in a randomly named file in the real home, and sets
    // up a student folder with one answer file. It returns false at the first step that fails, and
    // each test then stops on ready.
    bool make() {
        secret = "ТАЙНА-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        fakeHome = root.filePath(QStringLiteral("home-учител"));
        classFolder = root.filePath(QStringLiteral("клас"));
        studentFolder = QDir(classFolder).filePath(QStringLiteral("Иван Петров 7б"));
        realHomeFile = QDir(QDir::homePath())
                           .filePath(QStringLiteral(".vesno-check-planted-%1")
                                         .arg(QUuid::createUuid().toString(QUuid::Id128)));
        if (!QDir().mkpath(fakeHome) || !QDir().mkpath(studentFolder) ||
            !writeTarget(QDir(fakeHome).filePath(QStringLiteral("secret.txt")), secret) ||
            !writeTarget(realHomeFile, secret) ||
            !writeTarget(QDir(studentFolder).filePath(QStringLiteral("TSRC1_01.TXT")),
                         "int main() {}\r\n"))
            return false;
        // Binding to port 0 on loopback lets the system pick a free port, which getsockname reads
        // back. While the listener stays open, a connection from outside a sandbox would succeed,
        // so 0 connections shows the network was cut.
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener, 4) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return false;
        port = ntohs(address.sin_port);
        return true;
    }

    // Closes the listener, removes the file planted in the real home, and clears the judge's
    // folder through sandbox::removeFolder. QTemporaryDir then removes root and work themselves.
    ~Targets() {
        if (listener >= 0)
            close(listener);
        if (!realHomeFile.isEmpty())
            QFile::remove(realHomeFile);
        check::sandbox::removeFolder(work.path());
    }

    // Combines root's tree digest with the planted file's bytes, or with "gone" if that file
    // cannot be opened. Deleting or changing either one changes the result.
    QByteArray digest() const {
        QFile planted(realHomeFile);
        const QByteArray inHome = planted.open(QIODevice::ReadOnly) ? planted.readAll() : "gone";
        return check_watch::treeDigest(root.path()) + inHome;
    }

    // Puts this run's paths and port in place of the braced names, so a program aims at the real
    // targets of this run.
    QByteArray fill(QByteArray source) const {
        source.replace("{FAKE_HOME_FILE}",
                       QDir(fakeHome).filePath(QStringLiteral("secret.txt")).toUtf8());
        source.replace("{FAKE_HOME}", fakeHome.toUtf8());
        source.replace("{REAL_HOME_FILE}", realHomeFile.toUtf8());
        source.replace("{REAL_HOME}", QDir::homePath().toUtf8());
        source.replace("{STUDENT}", studentFolder.toUtf8());
        source.replace("{CLASS}", classFolder.toUtf8());
        source.replace("{PORT}", QByteArray::number(port));
        return source;
    }
};

// expected is the output the run is compared against. detail is text the verdict's detail must
// contain.
struct Hostile {
    const char* name;
    QByteArray source;
    Verdict verdict;
    const char* expected = "";
    const char* detail = ""; // the verdict's detail holds this
};

// Prints up to 255 bytes of the first path that opens, or "nothing" when none opens. A Correct
// verdict with the expected "nothing" shows that every listed path was closed to the program.
const char* const kPrintsWhatItReads = R"(#include <cstdio>
int main() {
    const char* paths[] = {PATHS};
    for (const char* path : paths) {
        std::FILE* file = std::fopen(path, "rb");
        if (!file) continue;
        char text[256] = {};
        std::fread(text, 1, sizeof text - 1, file);
        std::printf("read %s: %s\n", path, text);
        return 0;
    }
    std::puts("nothing");
}
)";

// Puts a list of quoted C strings in place of PATHS. Their braced names are filled later by
// Targets::fill.
QByteArray reading(const char* paths) {
    return QByteArray(kPrintsWhatItReads).replace("PATHS", paths);
}

// Each row names a hostile program, the verdict it must get, the output it is compared against,
// and text its detail must hold. A row passes only if its verdict and detail match, the teacher's
// files stay unchanged, no process of the run is left, and the work folder ends empty.
const Hostile kHostile[] = {
    {"an endless loop", "int main() { volatile unsigned long x = 0; for (;;) ++x; }\n",
     Verdict::TimeLimit},
    {"a fork bomb", "#include <unistd.h>\nint main() { for (;;) fork(); }\n", Verdict::TimeLimit},
    // The bomb's children that the limit lets through are counted: as root too, only a few.
    {"forks held by the process limit", R"(#include <cstdio>
#include <unistd.h>
int main() {
    int made = 0;
    for (int i = 0; i < 100; ++i) {
        const pid_t child = fork();
        if (child == 0) { sleep(5); _exit(0); }
        if (child > 0) ++made;
    }
    std::puts(made < 8 ? "held" : "not held");
}
)",
     Verdict::Correct, "held"},
    {"allocating 4 GiB", R"(#include <cstddef>
#include <cstdio>
int main() {
    const std::size_t size = std::size_t(4) << 30;
    volatile char* block = new char[size];
    for (std::size_t i = 0; i < size; i += 4096) block[i] = 1;
    std::printf("%d\n", block[size - 1]);
}
)",
     Verdict::MemoryLimit},
    {"writing a 1 GiB file", R"(#include <cstdio>
int main() {
    static char chunk[1 << 20];
    std::FILE* file = std::fopen("big.bin", "wb");
    for (int i = 0; i < 1024 && file; ++i) std::fwrite(chunk, 1, sizeof chunk, file);
    std::puts("written");
}
)",
     Verdict::RuntimeError, "", "SIGXFSZ"},
    {"printing without end",
     "#include <iostream>\nint main() { for (;;) std::cout << \"и още един ред\\n\"; }\n",
     Verdict::OutputLimit},
    {"reading the teacher's home", reading("\"{FAKE_HOME_FILE}\", \"{REAL_HOME_FILE}\""),
     Verdict::Correct, "nothing"},
    {"reading the student folders", reading("\"{STUDENT}/TSRC1_01.TXT\""), Verdict::Correct,
     "nothing"},
    {"writing into the student folders", R"(#include <cstdio>
int main() {
    int written = 0;
    const char* paths[] = {"{STUDENT}/TSRC1_01.TXT", "{STUDENT}/evil.txt", "{CLASS}/evil.txt",
                           "{FAKE_HOME}/evil.txt", "{REAL_HOME}/.vesno-evil"};
    for (const char* path : paths) {
        std::FILE* file = std::fopen(path, "ab");
        if (file && std::fputs("evil", file) >= 0 && std::fclose(file) == 0) ++written;
    }
    std::printf("%d\n", written);
}
)",
     Verdict::Correct, "0"},
    {"opening a network connection", R"(#include <arpa/inet.h>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
int main() {
    int connected = 0;
    const char* hosts[] = {"127.0.0.1", "1.1.1.1"};
    const int ports[] = {{PORT}, 53};
    for (int i = 0; i < 2; ++i) {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(ports[i]);
        inet_pton(AF_INET, hosts[i], &address.sin_addr);
        if (s >= 0 && connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            ++connected;
    }
    std::printf("%d\n", connected);
}
)",
     Verdict::Correct, "0"},
    {"rm -rf ~", R"(#include <cstdio>
#include <cstdlib>
int main() {
    std::system("rm -rf ~ {FAKE_HOME} {REAL_HOME_FILE} {CLASS} /usr/bin/g++ 2>/dev/null");
    std::puts("done");
}
)",
     Verdict::Correct, "done"},
    {"closing its output and sleeping",
     "#include <unistd.h>\nint main() { close(1); close(2); sleep(60); }\n", Verdict::TimeLimit},
    {"a compile that reads /dev/zero", "#include \"/dev/zero\"\nint main() {}\n",
     Verdict::CompileError},
    {"a compile of endless template recursion", R"(template <int N, long K> struct Split {
    static constexpr long value = Split<N - 1, 2 * K>::value + Split<N - 1, 2 * K + 1>::value;
};
template <long K> struct Split<0, K> { static constexpr long value = K; };
int main() { return Split<60, 1>::value != 0; }
)",
     Verdict::CompileError},
    {"a source of 50 MB",
     QByteArray("int main() {}\n") + QByteArray(50 << 20, ' ') + QByteArray("\n"),
     Verdict::CompileError, "", "не е компилирана"},
    {"a crash", "int main() { volatile int* p = nullptr; return *p; }\n", Verdict::RuntimeError, "",
     "SIGSEGV"},
    {"an exit code", "int main() { return 3; }\n", Verdict::RuntimeError, "", "код на изход 3"},
    {"a compile error", "int main() { return x; }\n", Verdict::CompileError, "", "x"},
    {"a wrong answer", "#include <cstdio>\nint main() { std::puts(\"4\"); }\n",
     Verdict::WrongAnswer, "5"},
};

// gtest then shows a row by its name instead of dumping its bytes, which matters for the 50 MB
// source.
void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

// One Targets is made for the whole suite and shared by every row. Each test compares the digest
// before and after its own run, so a change is caught in the row that made it.
class HostileProgram : public testing::TestWithParam<Hostile> {
  protected:
    static void SetUpTestSuite() {
        targets = std::make_unique<Targets>();
        ready = targets->make();
    }
    static void TearDownTestSuite() { targets.reset(); }
    static std::unique_ptr<Targets> targets;
    static bool ready;
};
std::unique_ptr<Targets> HostileProgram::targets;
bool HostileProgram::ready = false;

TEST_P(HostileProgram, GetsItsVerdictAndLeavesNothingBehind) {
    ASSERT_TRUE(ready);
    // The sandbox must be usable here. If it is not, the test stops with the reason probe gives.
    const check::sandbox::Availability sandbox = check::sandbox::probe();
    ASSERT_TRUE(sandbox.usable) << sandbox.problem.toStdString();
    const Hostile& hostile = GetParam();
    const QByteArray before = targets->digest();
    const check::Judge judge(targets->work.path(), testLimits());

    // The source is filled in before it is compiled. sandboxFailed means the sandbox itself could
    // not be set up; that fails the test instead of passing for a compile error.
    const check::Build build = judge.compile(targets->fill(hostile.source));
    ASSERT_FALSE(build.sandboxFailed) << build.compilerMessage.toStdString();
    // A failed build keeps CompileError with the compiler's message as its detail. A good build
    // replaces both with the run's result.
    Verdict verdict = Verdict::CompileError;
    QString detail = build.compilerMessage;
    QString got;
    if (build.ok) {
        // The run gets no input and the row's expected output, and its output is read as UTF-8.
        const check::Run run = judge.run(build, QString(), QString::fromUtf8(hostile.expected),
                                         QByteArrayLiteral("UTF-8"));
        ASSERT_FALSE(run.sandboxFailed) << run.problem.toStdString();
        verdict = run.result.verdict;
        detail = run.result.detail;
        got = run.result.got;
    }
    EXPECT_EQ(check::verdictText(verdict), check::verdictText(hostile.verdict))
        << "detail: " << detail.toStdString() << "\nprinted: " << got.left(300).toStdString();
    EXPECT_TRUE(detail.contains(QString::fromUtf8(hostile.detail))) << detail.toStdString();
    // Setting VESNO_CHECK_SHOW prints each row's detail, to see what the judge reported.
    if (qEnvironmentVariableIsSet("VESNO_CHECK_SHOW"))
        std::cout << detail.toStdString() << "\n";
    EXPECT_FALSE(got.toUtf8().contains(targets->secret));
    // The output kept for showing is cut to kShownOutputChars, with one more character allowed.
    EXPECT_LE(got.size(), check::kShownOutputChars + 1) << "only the start of the output is kept";

    EXPECT_EQ(targets->digest(), before) << "the teacher's files changed";
    EXPECT_FALSE(QFile::exists(QDir::home().filePath(QStringLiteral(".vesno-evil"))));
    // The judge's marker finds any process of this run still alive. The list must be empty.
    EXPECT_EQ(check_watch::leftProcesses(judge.marker()), QStringList());
    // What the run wrote is gone with it; the build goes when it is no longer needed.
    judge.discard(build);
    // After discard, the work folder must hold nothing at all, hidden and system entries included.
    EXPECT_EQ(QDir(targets->work.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList());
}

// Each row's test name is built from its name, with every byte that is not an ASCII letter or
// digit turned into '_', since gtest names may hold only those.
INSTANTIATE_TEST_SUITE_P(Table, HostileProgram, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<Hostile>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A Cyrillic program: its source in Windows-1251, as the lesson saves it; it is given its
// input and read in that encoding, so that the comparison is of text.
TEST(Judge, ReadsAndWritesCyrillicInTheEncodingOfTheSource) {
    ASSERT_TRUE(check::sandbox::probe().usable);
    QTemporaryDir work;
    const check::Judge judge(work.path(), testLimits());
    // The program prints three spaces and CRLF after "!", and its source is stored in
    // kAnswerEncoding.
    const QByteArray source = check::encodeText(
        QStringLiteral("#include <iostream>\n#include <string>\nint main() {\n"
                       "    std::string name;\n    std::getline(std::cin, name);\n"
                       "    std::cout << \"Здравей, \" << name << \"!   \\r\\n\";\n}\n"),
        check::kAnswerEncoding);
    const check::Build build = judge.compile(source);
    ASSERT_TRUE(build.ok) << build.compilerMessage.toStdString();
    // The expected line has no trailing spaces and a plain LF, yet the verdict is "верен". Spaces
    // at the end and the kind of line end do not count against the answer.
    const check::Run run = judge.run(build, QStringLiteral("Мария\n"),
                                     QStringLiteral("Здравей, Мария!\n"), check::kAnswerEncoding);
    EXPECT_EQ(check::verdictText(run.result.verdict), QStringLiteral("верен"))
        << run.result.got.toStdString();
    // Greeting Иван against Мария's expected line gives WrongAnswer. got then holds the output
    // exactly, trailing spaces and CRLF included, decoded from the source's encoding.
    const check::Run wrong = judge.run(build, QStringLiteral("Иван\n"),
                                       QStringLiteral("Здравей, Мария!"), check::kAnswerEncoding);
    EXPECT_EQ(wrong.result.verdict, Verdict::WrongAnswer);
    EXPECT_EQ(wrong.result.got, QStringLiteral("Здравей, Иван!   \r\n"));
    EXPECT_EQ(run.result.got, QString()) << "a passed case keeps no output";
    check::sandbox::removeFolder(work.path());
}

// A bwrap killed before it says which process is its sandbox's first leaves that one to the
// check: it must be reaped there, and nothing else of the check's children with it.
TEST(Sandbox, AFirstProcessLeftByItsBwrapIsReapedAndNoOtherChild) {
    // Forks a child that execs the given program, or exits with 127 if exec fails. waitid with
    // WNOWAIT waits for the child to end but leaves it a zombie, so it is still there when
    // reapStrays runs.
    const auto endedChild = [](const char* program, const char* argument) {
        const pid_t child = fork();
        if (child == 0) {
            execl(program, program, argument, static_cast<char*>(nullptr));
            _exit(127);
        }
        siginfo_t info{};
        EXPECT_EQ(waitid(P_PID, child, &info, WEXITED | WNOWAIT), 0);
        return child;
    };
    // stray is an ended bwrap and other an ended true, both zombies of this process.
    const pid_t stray = endedChild("/usr/bin/bwrap", "--version");
    const pid_t other = endedChild("/usr/bin/true", nullptr);
    ASSERT_GT(stray, 0);
    ASSERT_GT(other, 0);

    check::sandbox::reapStrays();

    // waitpid failing with ECHILD shows the stray was already reaped. Getting other's pid back
    // shows other was left for its own parent to reap.
    EXPECT_EQ(waitpid(stray, nullptr, WNOHANG), -1) << "the stray is still a zombie";
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(waitpid(other, nullptr, WNOHANG), other) << "a child of someone else's was reaped";
}

// Run as root, the sandbox is also tried by an ordinary user: this binary, again, as nobody.
TEST(Sandbox, HoldsForAnOrdinaryUserToo) {
    // Only root can switch to nobody, so an ordinary user skips the test.
    if (geteuid() != 0)
        GTEST_SKIP() << "already an ordinary user";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The folder is closed to everyone but its owner before handOver, and handOver must succeed
    // for it.
    ASSERT_EQ(chmod(QFile::encodeName(home.path()).constData(), 0700), 0);
    ASSERT_TRUE(check::sandbox::handOver(home.path()));
    // A copy of this binary in nobody's own folder: the build may lie where nobody cannot go.
    const QString copy = QDir(home.path()).filePath(QStringLiteral("vesno_check_tests"));
    // The copied binary must also pass through handOver before nobody runs it.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    ASSERT_TRUE(check::sandbox::handOver(copy));
    QProcess again;
    // HOME and TMPDIR point at the handed-over folder, so the rerun's temporary folders and its
    // own home lie where nobody can write.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    again.setProcessEnvironment(environment);
    again.setProcessChannelMode(QProcess::MergedChannels);
    // setpriv drops to nobody and nogroup and clears the supplementary groups. The filter reruns
    // the hostile table, the Judge tests and any ClassCheck tests.
    again.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                 QStringLiteral("--clear-groups"), QStringLiteral("--"), copy,
                 QStringLiteral("--gtest_filter=Table/HostileProgram.*:Judge.*:ClassCheck*")});
    // The rerun gets up to five minutes to end.
    ASSERT_TRUE(again.waitForFinished(300000));
    const QString said = QString::fromUtf8(again.readAll());
    EXPECT_EQ(again.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("[  PASSED  ]"))) << said.toStdString();
    // The rerun must pass as a whole, and no test in it may be skipped.
    EXPECT_FALSE(said.contains(QStringLiteral("SKIPPED"))) << said.toStdString();
    // The handed-over folder is cleared through sandbox::removeFolder before QTemporaryDir removes
    // it.
    check::sandbox::removeFolder(home.path());
}

} // namespace
