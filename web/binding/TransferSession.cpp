/*
 * Runs each copy or paste action on the page session's workbench through PageSession::Run, so
 * every throw, an unknown format among them, becomes the outcome. Copy fills a ClipboardCopy from
 * the content made of the workbench state, leaving its texts empty when the making throws.
 * ClipboardRefused always throws, so its message comes back as the error.
 */
#include "web/binding/TransferSession.h"

#include "workbench/Exceptions.h"
#include "workbench/transfer/TransferActions.h"

#include <stdexcept>

namespace brevanta::web {

namespace {

ProductFormat FormatNamed(std::string_view format)
{
    if (format == "text") return ProductFormat::Text;
    if (format == "latex") return ProductFormat::Latex;
    if (format == "markdown") return ProductFormat::Markdown;
    // This is thrown inside Run like every failure here, so an unknown format reaches the page as
    // a failed outcome.
    throw std::invalid_argument("no product format \"" + std::string(format) + "\"");
}

template <typename Make>
ClipboardCopy Copy(PageSession& session, Make&& make)
{
    ClipboardCopy copy;
    copy.outcome = session.Run([&] {
        // The fields are moved only after make returns, so a throw leaves all three empty.
        ClipboardContent content = make(session.State());
        copy.text = std::move(content.text);
        copy.html = std::move(content.html);
        copy.announcement = std::move(content.announcement);
    });
    return copy;
}

} // namespace

ClipboardCopy CopyMatrix(PageSession& session, std::string_view place)
{
    return Copy(session, [&](const Workbench& wb) { return CopyMatrixContent(wb, TransferMatrixAt(place)); });
}

ClipboardCopy CopyProduct(PageSession& session, std::string_view format)
{
    return Copy(session, [&](const Workbench& wb) { return CopyProductContent(wb, FormatNamed(format)); });
}

ClipboardCopy CopyStepLog(PageSession& session)
{
    return Copy(session, [](const Workbench& wb) { return CopyStepLogContent(wb); });
}

Outcome PasteTarget(PageSession& session, std::string_view place)
{
    return session.Run([&] { CheckPasteTarget(TransferMatrixAt(place)); });
}

Outcome PasteMatrix(PageSession& session, std::string_view place, std::string_view text)
{
    return session.Run([&] { session.Say(PasteMatrixText(session.State(), TransferMatrixAt(place), text)); });
}

Outcome ClipboardRefused(PageSession& session, bool reading, std::string_view reason, std::string_view pasteKeys)
{
    return session.Run([&] {
        // Thrown on purpose: Run is the path that turns a message into the error box's outcome.
        throw Exception(reading ? ClipboardReadRefusedMessage(reason, pasteKeys)
                                : ClipboardWriteRefusedMessage(reason));
    });
}

} // namespace brevanta::web
