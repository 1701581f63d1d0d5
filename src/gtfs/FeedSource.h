#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The bytes of one feed file, read whole. Moves, never copies.
class FeedBytes {
public:
    FeedBytes() = default;
    FeedBytes(FeedBytes&&) noexcept = default;
    FeedBytes& operator=(FeedBytes&&) noexcept = default;
    FeedBytes(const FeedBytes&) = delete;
    FeedBytes& operator=(const FeedBytes&) = delete;

    QByteArrayView view() const { return bytes_; }

private:
    friend class FeedSource;
    QByteArray bytes_;
};

// Where the files of a feed come from: a folder, or a zip file that holds them at its top or in one
// folder (as many operators pack them). Member names that are absolute or climb out ("../") never
// name a feed file; nothing is ever unpacked to disk.
class FeedSource {
public:
    // Members larger than this are refused: their rows would not fit the memory of a desktop.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 30;
    // A member that unpacks to more than this many times its packed size, past kBombFloorBytes, is
    // refused as a zip bomb: text feeds pack about ten to one.
    static constexpr qint64 kMaxPackingRatio = 100;
    static constexpr qint64 kBombFloorBytes = qint64(1) << 20;

    // Bytes read from a file or unpacked from a member at a time: what a stream holds at once.
    static constexpr qint64 kBlockBytes = qint64(1) << 18;

    enum class Status { Ok, Absent, Failed, Stopped };
    // Told how many bytes of the file have been read so far; false stops the read.
    using Progress = std::function<bool(qint64 bytesRead)>;
    // Takes the next block of the file's bytes; the view is valid only during the call.
    using Sink = std::function<void(QByteArrayView block)>;

    virtual ~FeedSource() = default;

    // A folder, or any other file as a zip. Null with an error when it cannot be opened.
    static std::unique_ptr<FeedSource> open(const QString& path, QString* error);

    // The file's size as it will be read, -1 when the feed has none.
    virtual qint64 size(const QString& name) const = 0;
    // Hands the file's bytes to the sink block by block, every check of the file made on the way (a
    // member that unpacks to more than it states fails after the blocks that fit). Absent when the
    // feed has no such file; Failed with an error that does not name the file.
    virtual Status stream(const QString& name, const Sink& sink, QString* error,
                          const Progress& progress = {}) = 0;
    // The file's bytes whole, as stream() reads them; out is left as it was unless Ok.
    Status read(const QString& name, FeedBytes& out, QString* error, const Progress& progress = {});
    // Whether reading unpacks (a zip member) rather than reading a file as it lies.
    virtual bool unpacks() const = 0;
    // "the feed folder" or "the zip", for "not found in ..." messages.
    virtual QString place() const = 0;
    // What was noticed while opening it and read anyway (a zip member named twice).
    virtual std::vector<QString> warnings() const { return {}; }
};
