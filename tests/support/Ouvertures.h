#pragma once
// Records, for its lifetime, the addresses handed to the desktop in place of opening them.

#include "common/Remplacement.h"
#include "platform/OuvertureUrl.h"

#include <string>
#include <vector>

class TOuverturesEnregistrees {
public:
    // Each address as the desktop gets it, encoded.
    const std::vector<std::string> &Urls() const { return FUrls; }
    void Effacer() { FUrls.clear(); }

private:
    std::vector<std::string> FUrls;
    TRemplacement<TOuvreurUrl> FOuvreur{InstallerOuvreurUrl, [this](const QUrl &url) {
                                            FUrls.push_back(url.toString(QUrl::FullyEncoded).toStdString());
                                            return true;
                                        }};
};
