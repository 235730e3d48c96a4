// The update-information page: any bytes a server may send. The parser, the
// version comparison and the save-name proposal must all cope.

#include "fuzz/FuzzSupport.h"
#include "shell/UpdateInfo.h"

using namespace pellatra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication(false);
    const QByteArray page(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const UpdateDetails d = parseUpdatePage(page);
    isNewerVersion(programVersion(), d.version);
    isNewerVersion(d.version, programVersion());
    defaultSaveName(d.url);
    for (int k = 0; k < updateFileFilters().size(); ++k)
        withFilterExtension(d.name, k);
    checkSignature(page, d.signature, d.readme);
    checkSignature(page, d.signature, defaultUpdatePublicKey());
    signatureProblemText(SignatureCheck::Malformed);
    QUrl url(d.redirect);
    QString why;
    addressAllowed(url, &why);
    return 0;
}
