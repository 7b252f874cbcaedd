#pragma once

#include <QByteArray>
#include <QIODevice>

namespace cosmo {

// The sound of one reading as the audio output pulls it: the pieces in the
// order they were prepared, and short silence while the next piece is still
// being prepared, so that the output never runs dry in the middle of a
// reading. It runs out only once the last piece has been played.
class PieceStream : public QIODevice {
  public:
    using QIODevice::QIODevice;

    void append(const QByteArray& sound) { queued_.append(sound); }
    // No piece comes after those appended.
    void finish() { finished_ = true; }
    bool played_out() const { return finished_ && read_ >= queued_.size(); }

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char* data, qint64 max_size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray queued_;
    qsizetype read_ = 0;
    bool finished_ = false;
};

} // namespace cosmo
