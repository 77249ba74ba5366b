// The version and the web site's origin of the game, written once: package.json's `version` and
// `homepage`. CMake, Vite, the site and the packaging scripts all read them from there; a test or
// staging build may point at another site with WENDELMOOR_SITE_ORIGIN.

export interface Release {
  /** major.minor.patch */
  version: string;
  /** "https://host", no trailing "/" */
  siteOrigin: string;
}

/** The fields of package.json read here; anything else there is ignored. */
export interface PackageFields {
  version?: unknown;
  homepage?: unknown;
}

export function releaseOf(fields: PackageFields, originOverride?: string): Release {
  const { version, homepage } = fields;
  if (typeof version !== 'string' || !/^\d+\.\d+\.\d+$/.test(version)) {
    throw new Error(`package.json: version ${JSON.stringify(version)} is not major.minor.patch`);
  }
  const named = originOverride ? 'WENDELMOOR_SITE_ORIGIN' : 'package.json: homepage';
  const origin = originOverride || homepage;
  if (typeof origin !== 'string' || !/^https?:\/\/[A-Za-z0-9.-]+(:\d+)?\/?$/.test(origin)) {
    throw new Error(`${named} ${JSON.stringify(origin)} is not an origin such as https://host`);
  }
  return { version, siteOrigin: origin.replace(/\/$/, '') };
}

/** Host names reserved for tests and examples (RFC 2606, RFC 6761): no real site answers there. */
const reservedHost = /(^|\.)(example|test|invalid|localhost|example\.(com|net|org))$/i;

export function isPlaceholderOrigin(origin: string): boolean {
  return reservedHost.test(new URL(origin).hostname);
}

/** A build that ships must point players at the real site, not at a test address. */
export function assertShippable(release: Release): void {
  if (isPlaceholderOrigin(release.siteOrigin)) {
    throw new Error(
      `the site origin ${release.siteOrigin} is a placeholder; a release needs the real one ` +
        '(package.json: homepage, or WENDELMOOR_SITE_ORIGIN)',
    );
  }
}
