#!/usr/bin/env python3
"""Drives a headless first start of the client through its test agent socket: registers a
super user with a random password (printed), waits for the main window, saves its
screenshot, then leaves through the title bar's close button and the exit question.

Usage: run-headless.py AGENT_SOCKET SCREENSHOT_PNG
"""
import secrets
import socket
import sys
import time


class Agent:
    def __init__(self, path, limit=60.0):
        until = time.monotonic() + limit
        while True:
            try:
                self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                self.sock.connect(path)
                break
            except OSError:
                self.sock.close()
                if time.monotonic() > until:
                    raise SystemExit("the client's agent did not answer at " + path)
                time.sleep(0.2)
        self.file = self.sock.makefile("rw", encoding="utf-8", newline="\n")

    def __call__(self, line):
        self.file.write(line + "\n")
        self.file.flush()
        return self.file.readline().strip()

    def wait_window(self, name, limit=60.0):
        until = time.monotonic() + limit
        while time.monotonic() < until:
            shown = self("windows")
            if (" " + name + "|") in shown or ("; " + name + "|") in shown:
                return True
            time.sleep(0.2)
        return False


def main():
    agent = Agent(sys.argv[1])
    screenshot = sys.argv[2]
    if not agent.wait_window("CUserLoginDialog"):
        raise SystemExit("no log-in dialog: " + agent("windows"))
    password = secrets.token_urlsafe(9)
    print("First start: registering the super user 'admin' with password " + password)
    for line in ("set m_pEditUserName admin", "set pPassword " + password,
                 "set pVerPassword " + password, "click pLoginBtn"):
        if not agent(line).startswith("ok"):
            raise SystemExit("cannot " + line.split()[0] + ": " + agent("windows"))
    if not agent.wait_window("CMainWindow"):
        raise SystemExit("the main window did not show: " + agent("windows"))
    answer = agent("grab CMainWindow " + screenshot)
    if not answer.startswith("ok"):
        raise SystemExit(answer)
    agent("click CMainWindow/m_pCloseBtn")
    if agent.wait_window("CBaseDialog", 10.0):
        agent("click CBaseDialog/m_pConfirmBtn")
    # A client still answering after the exit missed it (it came before its main loop ran).
    until = time.monotonic() + 15.0
    while time.monotonic() < until:
        try:
            if not agent("windows"):
                return
        except OSError:
            return
        time.sleep(0.2)
    agent("quit")


if __name__ == "__main__":
    main()
