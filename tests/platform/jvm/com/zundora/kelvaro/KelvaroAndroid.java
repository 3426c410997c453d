package com.zundora.kelvaro;

final class KelvaroAndroid {
    static void openNamingDialog(String[] arguments) {
        Scenarios.calls.add("openNamingDialog " + String.join(" ", arguments));
    }

    native void openNamingDialog(String name);
}
