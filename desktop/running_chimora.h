#pragma once

#include <optional>

#include "cli/running_instance.h"
#include "desktop/single_instance.h"

namespace chimora {

// The running Chimora of an alert file as a command reaches it: over the single-instance
// channel, started in the tray when none runs.
class running_chimora : public running_instance {
  public:
    // How long a command waits for a Chimora that is starting or ending, or has many
    // connections open.
    static constexpr int give_up_ms = 20000;
    // How long it waits for the answer once its request is sent.
    static constexpr int answer_ms = 5000;

    explicit running_chimora(const QString& alert_file_path);

    reply ask(const QByteArray& request) override;
    bool start_in_tray() override;
    bool wait_until_ended() override;

  private:
    // Made when first needed: --help makes no folder.
    single_instance& instance();

    QString alert_file_path_;
    std::optional<single_instance> instance_;
};

}  // namespace chimora
