// Our own small cloud SDK layer. initializeApp checks the project options and remembers them; nothing else in
// the application talks to the cloud, so there is no connection and no further state.
//
// Options are accepted when every field is non-empty and appId has the form "1:<digits>:<platform>:<id>"
// (platform: lower-case letters; id: letters, digits, '-' or '_').
#pragma once

#include "platform/CloudSdk.h"
#include "platform/Plugin.h"

#include <optional>

namespace kobalin {

class FirebaseCorePlugin final : public Plugin, public CloudSdk {
public:
    FirebaseCorePlugin();

    // Empty text on success; otherwise the first reason the options are refused. The first accepted options
    // stay in force for the run; a later call only validates.
    QCoro::Task<QString> initializeApp(CloudOptions options) override;

    // The reason `options` would be refused, or an empty text.
    static QString validate(const CloudOptions& options);

    bool isInitialized() const { return m_options.has_value(); }
    const std::optional<CloudOptions>& options() const { return m_options; }

private:
    std::optional<CloudOptions> m_options;
};

} // namespace kobalin
