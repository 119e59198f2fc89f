#pragma once

#include <QByteArray>
#include <QString>

namespace chimora {

// What a command needs of the running Chimora of this user's alert file: its instance channel,
// and a way to start one.
class running_instance {
  public:
    enum class reach {
        answered,
        // No Chimora runs for the alert file.
        none_running,
        // One runs but gave no answer.
        no_answer,
    };
    struct reply {
        reach how = reach::none_running;
        // The answer line, LF included, when answered.
        QByteArray answer;
    };

    virtual ~running_instance() = default;
    // Sends one request line and waits for the answer line.
    virtual reply ask(const QByteArray& request) = 0;
    // Starts Chimora in the tray, left running on its own; true once it answers.
    virtual bool start_in_tray() = 0;
    // After an ended answer: true once the running one has gone.
    virtual bool wait_until_ended() = 0;
};

}  // namespace chimora
