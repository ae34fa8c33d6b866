// What each hot-key action of the mailbox does: the functions the monitor installs into
// `buzonTeclas` at start-up, before the keyboard thread can post anything.
#pragma once

class AccionesBuzon {
  public:
    // Installs the function of every action that has one.
    static void instala();
};
