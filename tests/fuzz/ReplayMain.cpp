#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Without libFuzzer a fuzz target is a program that gives it each file it is named, or each file of each folder
// it is named, once: the committed corpus replayed as a test. A failed property ends it with abort().
int main(int argc, char** argv)
{
    int inputs = 0;
    for (int argument = 1; argument < argc; ++argument) {
        const QFileInfo named(QString::fromLocal8Bit(argv[argument]));
        const QFileInfoList files =
            named.isDir() ? QDir(named.filePath()).entryInfoList(QDir::Files, QDir::Name) : QFileInfoList {named};
        for (const QFileInfo& info : files) {
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(info.filePath()));
                return 1;
            }
            std::printf("%s\n", qPrintable(info.fileName()));
            std::fflush(stdout);
            const QByteArray data = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                   static_cast<std::size_t>(data.size()));
            ++inputs;
        }
    }
    std::printf("%d inputs\n", inputs);
    return inputs > 0 ? 0 : 1;
}
