#include "client/editors/map/frmCreateCustomTileset.h"

#include "client/net/modMapUpload.h"
#include "client/records/FixedText.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace velmora {

namespace {

constexpr int kMinHeight = 32;
constexpr int kMaxHeight = 250;

} // namespace

frmCreateCustomTileset::frmCreateCustomTileset()
{
    setObjectName(QStringLiteral("frmCreateCustomTileset"));
    setCaption(QStringLiteral("New Tileset"));
    setClientSizeTw(4200, 1800);
    setFixedSize(size());

    auto* nameCaption = new QLabel(QStringLiteral("Name:"), this);
    nameCaption->setObjectName(QStringLiteral("lblName"));
    platform::placeTw(nameCaption, 120, 180, 840, 285);
    txtCustomTilesetName = new platform::TextBox(this);
    txtCustomTilesetName->setObjectName(QStringLiteral("txtCustomTilesetName"));
    platform::placeTw(txtCustomTilesetName, 1020, 120, 3000, 330);

    auto* heightCaption = new QLabel(QStringLiteral("Height:"), this);
    heightCaption->setObjectName(QStringLiteral("lblHeight"));
    platform::placeTw(heightCaption, 120, 660, 840, 285);
    scrlCustomTilesetHeight = new platform::ScrollBar(Qt::Horizontal, this);
    scrlCustomTilesetHeight->setObjectName(QStringLiteral("scrlCustomTilesetHeight"));
    platform::placeTw(scrlCustomTilesetHeight, 1020, 660, 2400, 255);
    scrlCustomTilesetHeight->setMinimum(kMinHeight);
    scrlCustomTilesetHeight->setPageStep(10);
    lblCustomTilesetHeight = new QLabel(QString::number(kMinHeight), this);
    lblCustomTilesetHeight->setObjectName(QStringLiteral("lblCustomTilesetHeight"));
    platform::placeTw(lblCustomTilesetHeight, 3540, 660, 540, 285);

    cmdOk = new platform::CommandButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    platform::placeTw(cmdOk, 1020, 1200, 1380, 405);
    cmdCancel = new platform::CommandButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    platform::placeTw(cmdCancel, 2640, 1200, 1380, 405);

    scrlCustomTilesetHeight->onChange = [this] { scrlCustomTilesetHeight_Change(); };
    scrlCustomTilesetHeight->onScroll = [this] { scrlCustomTilesetHeight_Change(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmCreateCustomTileset::Form_Load()
{
    scrlCustomTilesetHeight->setMaximum(kMaxHeight);
    scrlCustomTilesetHeight->setValue(kMinHeight);
    scrlCustomTilesetHeight_Change();
}

void frmCreateCustomTileset::scrlCustomTilesetHeight_Change()
{
    lblCustomTilesetHeight->setText(QString::number(scrlCustomTilesetHeight->value()));
}

void frmCreateCustomTileset::cmdOk_Click()
{
    const std::string name = trimBlanks(platform::fromUnicode(txtCustomTilesetName->Text()));
    if (name.empty()) {
        platform::MsgBox(QStringLiteral("Must have a name!"), platform::MsgButtons::OkOnly, platform::MsgIcon::Critical,
                         QStringLiteral("Velmora"));
        return;
    }
    SendNewCustomTileset(name, scrlCustomTilesetHeight->value());
    platform::unloadForm(this);
}

void frmCreateCustomTileset::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
