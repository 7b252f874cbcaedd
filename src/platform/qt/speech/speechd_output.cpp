#include "platform/qt/speech/speechd_output.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace cosmo {
namespace {

// libspeechd calls its callbacks with the message's number only, no pointer
// of the caller's: the one output of the process is found here.
struct Listener {
    std::mutex mutex;
    SpeechdOutput* output = nullptr;
};

Listener& listener() {
    static Listener instance;
    return instance;
}

// A socket left behind by a service that ended refuses the connection, and
// the game then reads with its own engine.
bool service_socket_exists() {
    char* error = nullptr;
    SPDConnectionAddress* address = spd_get_default_address(&error);
    std::free(error);
    if (!address) return false;
    bool exists = true;
    if (address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name)
        exists = QFileInfo::exists(QString::fromLocal8Bit(address->unix_socket_name));
    SPDConnectionAddress__free(address);
    return exists;
}

} // namespace

std::unique_ptr<SpeechdOutput> SpeechdOutput::connect_if_running(const std::string& language) {
    if (!service_socket_exists()) return nullptr;
    char* error = nullptr;
    // No autospawn: the service is used where the desktop runs it.
    SPDConnection* connection =
        spd_open2("cosmolark", "reading", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
    if (!connection) {
        std::fprintf(stderr, "cosmolark: speech service: %s\n", error ? error : "no connection");
        std::free(error);
        return nullptr;
    }
    std::unique_ptr<SpeechdOutput> output {new SpeechdOutput(connection)};
    {
        std::lock_guard lock {listener().mutex};
        listener().output = output.get();
    }
    connection->callback_end = [](size_t message, size_t, SPDNotificationType) {
        std::lock_guard lock {listener().mutex};
        SpeechdOutput* receiver = listener().output;
        if (!receiver) return;
        QMetaObject::invokeMethod(
            receiver, [receiver, message] { receiver->message_ended(int(message)); },
            Qt::QueuedConnection);
    };
    spd_set_notification_on(connection, SPD_END);
    // The service picks its voice for the game's language; the speed and
    // the kind of voice stay the player's.
    spd_set_language(connection, language.c_str());
    return output;
}

SpeechdOutput::SpeechdOutput(SPDConnection* connection) : connection_ {connection} {}

SpeechdOutput::~SpeechdOutput() {
    {
        std::lock_guard lock {listener().mutex};
        listener().output = nullptr;
    }
    spd_cancel(connection_);
    spd_close(connection_);
}

void SpeechdOutput::say(const QStringList& pieces, std::uint64_t reading) {
    stop();
    reading_ = reading;
    pieces_ = pieces;
    next_ = 0;
    send_next();
}

void SpeechdOutput::stop() {
    reading_ = 0;
    pieces_.clear();
    if (message_ >= 0) spd_cancel(connection_);
    message_ = -1;
}

void SpeechdOutput::message_ended(int message) {
    if (message != message_ || reading_ == 0) return;
    message_ = -1;
    send_next();
}

void SpeechdOutput::send_next() {
    while (next_ < pieces_.size()) {
        const QByteArray text = pieces_[next_++].toUtf8();
        // A piece the service refuses is sent again once, then skipped.
        for (int attempt = 0; attempt < 2 && message_ < 0; ++attempt) {
            const int message = spd_say(connection_, SPD_TEXT, text.constData());
            if (message >= 0) message_ = message;
        }
        if (message_ >= 0) return;
        std::fprintf(stderr, "cosmolark: speech service: piece %lld refused, skipped\n",
                     static_cast<long long>(next_));
    }
    const std::uint64_t reading = std::exchange(reading_, 0);
    if (reading != 0 && on_ended) on_ended(reading);
}

} // namespace cosmo
