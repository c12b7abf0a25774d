/*
 * Start-up helpers for the main window: status-panel widths from screen shares, the
 * minimum-display check and its message, a silent port scan, and model 0's band limits.
 */
#include "app/startup.h"

#include "core/band_limits.h"
#include "core/model_bands.h"
#include "link/link_state.h"
#include "link/startup_identification.h"

std::array<double, kStatusPanels> StatusPanelWidths(double screenWidthTwips)
{
    std::array<double, kStatusPanels> widths{};
    for (int i = 0; i < kStatusPanels; ++i)
        widths[i] = static_cast<float>(kStatusPanelShares[i] / 100.0 * screenWidthTwips);
    return widths;
}

bool DisplayTooSmall(double screenWidthTwips, double screenHeightTwips)
{
    return screenHeightTwips < kMinScreenHeightTwips || screenWidthTwips < kMinScreenWidthTwips;
}

Message DisplayModeMessage()
{
    return {{QStringLiteral("请将计算机的显示模式设置为 1280 * 800 "),
             QStringLiteral("Set the display mode of the computer to 1280 * 800 ")},
            Titles::OperatePromptUpper};
}

void ScanCommPorts(StartupIdentification& link)
{
    // Tries ports from kFirstScannedPort down to 1, leaving CommPortNo on the first that opens
    // without error, or on 1; the port is then closed again.
    for (int n = kFirstScannedPort; n >= 1; --n) {
        CommPortNo = n;
        link.TryOpenPort();
        if (PortError == 0)
            break;
    }
    if (link.portOpen())
        link.closePort();
}

void SetStartupBandLimits()
{
    ModelIndex = 0;
    SetStartupBands();
}
