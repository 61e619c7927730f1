// One browser tab showing the game: the events it prints to the console, parsed, and waits on them.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.events = [];
    this.lines = [];
    this.errors = [];
    this.waiters = [];
    page.on('console', (message) => this.OnLine(message.text()));
    page.on('pageerror', (error) => this.errors.push(String(error.message || error)));
  }

  OnLine(text) {
    this.lines.push(text);
    // An events line is one JSON object; whatever comes before it on the line is not part of it.
    for (const line of text.split('\n')) {
      const at = line.indexOf('{"event"');
      if (at < 0) continue;
      try {
        this.events.push({ ...JSON.parse(line.slice(at)), seenAt: performance.now() });
      } catch {
        continue;
      }
      this.waiters = this.waiters.filter((w) => !w.Check());
    }
  }

  // Loads `address` afresh; the events of the page before are dropped.
  async Open(address) {
    this.events = [];
    this.lines = [];
    this.errors = [];
    this.openedAt = performance.now();
    await this.page.goto(address, { waitUntil: 'load' });
  }

  // The first event from index `from` on that `match` accepts, within `seconds`.
  WaitFor(what, match, seconds, from = 0) {
    return new Promise((resolve, reject) => {
      const waiter = {
        Check: () => {
          const index = this.events.findIndex((e, i) => i >= from && match(e));
          if (index < 0) return false;
          clearTimeout(waiter.timer);
          resolve({ event: this.events[index], index });
          return true;
        },
      };
      if (waiter.Check()) return;
      waiter.timer = setTimeout(() => {
        this.waiters = this.waiters.filter((w) => w !== waiter);
        const last = this.events.slice(-5).map((e) => JSON.stringify(e)).join('\n  ');
        const errors = this.errors.concat(this.lines.filter((l) => /abort|error|exception/i.test(l))).slice(-5);
        reject(new Error(`no ${what} within ${seconds} s; last events:\n  ${last}\n errors:\n  ${errors.join('\n  ')}`));
      }, seconds * 1000);
      this.waiters.push(waiter);
    });
  }

  Count(kind) {
    return this.events.filter((e) => e.event === kind).length;
  }
}
